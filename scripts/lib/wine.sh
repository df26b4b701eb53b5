# Sourced by the scripts: private Wine prefixes inside the build folder.
# ambrel_wine_prefix DIR null|x11 creates DIR once (never ~/.wine) and exports
# WINEPREFIX and the quiet Wine settings for the caller.
ambrel_wine_prefix() {
  local prefix="$1" driver="$2"
  export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  [ -f "$prefix/.ambrel-ready" ] && return 0
  echo "setup: creating Wine prefix $prefix"
  mkdir -p "$prefix"
  DISPLAY= wineboot --init >/dev/null 2>&1 || true
  wineserver -w
  mkdir -p "$prefix/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
  if [ "$driver" = null ]; then
    # Windows can then be created with no X server at all (the UI tests).
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1
  fi
  # Without a window manager every hide of a top-level window stalls ~2 s.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.ambrel-ready"
}
