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
# lack the Kazakh letters and the tenge sign, and so does Wine's own Tahoma.
# DejaVu Sans (every weight the system has) has them all and stands in for
# each face the window's texts, boxes, title bars, menus and dialogs name.
# Wine rewrites its "MS Shell Dlg" substitute (to Tahoma) whenever the ANSI
# code page or the DPI differs from the prefix's last start, so a prefix made
# under one locale lost it under a Russian or Kazakh one, and with it the
# system fonts, which name "MS Shell Dlg". So the system fonts name Segoe UI,
# as on Windows, and "MS Shell Dlg" becomes a font replacement, which Wine
# leaves alone and tries before any substitute. Tahoma itself cannot be
# redirected (a face that exists is used as it is), so nothing names it.
# Prefixes made before this get it on their next use.
ambrel_wine_ui_font() {
  local prefix="$1"
  echo "setup: giving the Wine prefix $prefix its UI font"
  mkdir -p "$prefix/drive_c/windows/Fonts"
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-*.ttf \
    "$prefix/drive_c/windows/Fonts/"
  # On a loaded machine a Wine process now and then ends before it runs, so
  # each value is read back and written again until it is there.
  local face metric try
  for try in 1 2 3; do
    for face in "${ambrel_wine_substituted_faces[@]}"; do
      wine reg add "$ambrel_wine_substitutes" /v "$face" /t REG_SZ /d 'DejaVu Sans' /f >/dev/null 2>&1
    done
    wine reg add "$ambrel_wine_replacements" /v 'MS Shell Dlg' /t REG_SZ /d 'DejaVu Sans' /f >/dev/null 2>&1
    for metric in "${!ambrel_wine_system_fonts[@]}"; do
      wine reg add "$ambrel_wine_metrics" /v "$metric" /t REG_BINARY \
        /d "$(ambrel_wine_system_font "$metric")" /f >/dev/null 2>&1
    done
    wineserver -w
    ambrel_wine_has_ui_font && return 0
  done
  echo "setup: the Wine prefix $prefix did not take its UI font" >&2
  return 1
}

ambrel_wine_substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
ambrel_wine_substituted_faces=('Segoe UI' 'MS Shell Dlg 2')
ambrel_wine_replacements='HKCU\Software\Wine\Fonts\Replacements'
ambrel_wine_metrics='HKCU\Control Panel\Desktop\WindowMetrics'
# Each system font with its weight; Wine's own size (8 points) stays.
declare -gA ambrel_wine_system_fonts=([CaptionFont]=700 [SmCaptionFont]=400 [MenuFont]=400
  [StatusFont]=400 [MessageFont]=400 [IconFont]=400)

# The system font METRIC as Segoe UI: a LOGFONTW (height -11 at 96 DPI, the
# weight, pitch and family 0x22, the face in UTF-16) in the hex of REG_BINARY.
ambrel_wine_system_font() {
  local weight="${ambrel_wine_system_fonts[$1]}" face
  face="$(printf 'Segoe UI' | iconv -t UTF-16LE | od -An -tx1 -v | tr -d ' \n')"
  printf 'F5FFFFFF%024d%02X%02X0000%014d22%-128s' 0 $((weight % 256)) $((weight / 256)) 0 "$face" |
    tr 'a-f ' 'A-F0'
}

# True when every face and system font the window's texts and boxes use
# stands for DejaVu Sans.
ambrel_wine_has_ui_font() {
  local values face metric
  values="$(wine reg query "$ambrel_wine_substitutes" 2>/dev/null | tr -d '\r')"
  for face in "${ambrel_wine_substituted_faces[@]}"; do
    grep -qxE "[[:space:]]*$face[[:space:]]+REG_SZ[[:space:]]+DejaVu Sans" <<<"$values" || return 1
  done
  wine reg query "$ambrel_wine_replacements" /v 'MS Shell Dlg' 2>/dev/null | tr -d '\r' |
    grep -qxE '[[:space:]]*MS Shell Dlg[[:space:]]+REG_SZ[[:space:]]+DejaVu Sans' || return 1
  values="$(wine reg query "$ambrel_wine_metrics" 2>/dev/null | tr -d '\r')"
  for metric in "${!ambrel_wine_system_fonts[@]}"; do
    grep -qxE "[[:space:]]*$metric[[:space:]]+REG_BINARY[[:space:]]+$(ambrel_wine_system_font "$metric")" \
      <<<"$values" || return 1
  done
}
