# Sourced by the scripts: private Wine prefixes inside the build folder.
# ambrel_wine_prefix DIR null|x11 creates DIR once (never ~/.wine) and exports
# WINEPREFIX and the quiet Wine settings for the caller.
ambrel_wine_prefix() {
  local prefix="$1" driver="$2"
  export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  if [ -f "$prefix/.ambrel-ready" ]; then
    ambrel_wine_has_ui_font || ambrel_wine_ui_font "$prefix"
    return 0
  fi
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
  ambrel_wine_ui_font "$prefix"
  touch "$prefix/.ambrel-ready"
}

# The window asks for "Segoe UI", which Wine does not have; its fallback may
# lack the Kazakh letters and the tenge sign, and so does Tahoma, which Wine
# draws message boxes, dialogs and captions with (directly, and through
# "MS Shell Dlg" and "MS Shell Dlg 2"). DejaVu Sans (every weight the system
# has) has them all and stands in for each. Prefixes made before this get it
# on their next use.
ambrel_wine_ui_font() {
  local prefix="$1"
  echo "setup: giving the Wine prefix $prefix its UI font"
  mkdir -p "$prefix/drive_c/windows/Fonts"
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-*.ttf \
    "$prefix/drive_c/windows/Fonts/"
  # On a loaded machine a Wine process now and then ends before it runs, so
  # each value is read back and written again until it is there.
  local face try
  for try in 1 2 3; do
    for face in "${ambrel_wine_ui_faces[@]}"; do
      wine reg add "$ambrel_wine_substitutes" /v "$face" /t REG_SZ /d 'DejaVu Sans' /f >/dev/null 2>&1
    done
    wineserver -w
    ambrel_wine_has_ui_font && return 0
  done
  echo "setup: the Wine prefix $prefix did not take its UI font" >&2
  return 1
}

ambrel_wine_substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
ambrel_wine_ui_faces=('Segoe UI' 'MS Shell Dlg' 'MS Shell Dlg 2' 'Tahoma')

# True when every face the window's texts and boxes use stands for DejaVu Sans.
ambrel_wine_has_ui_font() {
  local values face
  values="$(wine reg query "$ambrel_wine_substitutes" 2>/dev/null | tr -d '\r')"
  for face in "${ambrel_wine_ui_faces[@]}"; do
    grep -qxE "[[:space:]]*$face[[:space:]]+REG_SZ[[:space:]]+DejaVu Sans" <<<"$values" || return 1
  done
}
