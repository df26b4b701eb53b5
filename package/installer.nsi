; The per-user installer of the three tools and the command-line program.
; makensis -DVERSION=1.0.0 -DSTAGE=<folder of the files> -DOUTFILE=<setup.exe>
; STAGE holds the files to install and release_texts.nsh (package/release_files).
; It needs no administrator: everything goes below the user's own folders and
; HKCU, and the uninstaller takes away exactly that.

Target amd64-unicode  ; 64-bit Windows (and Wine, which runs no 32-bit installer here)
RequestExecutionLevel user
ManifestSupportedOS Win10
ManifestDPIAware true
SetCompressor /SOLID /FINAL lzma
; The files' times are those of the release's commit (scripts/package).
SetDateSave on

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "${STAGE}\release_texts.nsh"

!define PRODUCT "Ambrel-1"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define CLASSES "Software\Classes"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; An installed version is replaced where it is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PRODUCT}"

!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
; The language box lists every language whatever the system's code page, and
; shows each time, with the last choice (kept for the uninstaller) selected.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_ALWAYSSHOW
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Language"
!define MUI_LANGDLL_WINDOWTITLE "${PRODUCT}"
!define MUI_LANGDLL_INFO "Выберите язык · Тілді таңдаңыз · Choose a language"

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
Page custom DesktopPage DesktopPageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for users whose language is none of the three;
; the box lists them in the reverse order of these lines.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGEEX "${__FILEDIR__}" "Kazakh"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString TitleStock ${LANG_RUSSIAN} "${TITLE_stock_ru}"
LangString TitleStock ${LANG_KAZAKH} "${TITLE_stock_kk}"
LangString TitleStock ${LANG_ENGLISH} "${TITLE_stock_en}"
LangString TitlePayments ${LANG_RUSSIAN} "${TITLE_payments_ru}"
LangString TitlePayments ${LANG_KAZAKH} "${TITLE_payments_kk}"
LangString TitlePayments ${LANG_ENGLISH} "${TITLE_payments_en}"
LangString TitlePlan ${LANG_RUSSIAN} "${TITLE_plan_ru}"
LangString TitlePlan ${LANG_KAZAKH} "${TITLE_plan_kk}"
LangString TitlePlan ${LANG_ENGLISH} "${TITLE_plan_en}"

LangString WelcomeText ${LANG_RUSSIAN} "Программа установит $(^NameDA) — «${TITLE_stock_ru}», «${TITLE_payments_ru}» и «${TITLE_plan_ru}» — только для вас: права администратора не нужны.$\r$\n$\r$\nЕсли одна из этих программ открыта, закройте её перед установкой.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_KAZAKH} "Бұл бағдарлама $(^NameDA) — «${TITLE_stock_kk}», «${TITLE_payments_kk}» және «${TITLE_plan_kk}» — тек сізге орнатады: әкімші құқықтары қажет емес.$\r$\n$\r$\nОсы бағдарламалардың бірі ашық болса, орнату алдында оны жабыңыз.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_ENGLISH} "Setup will install $(^NameDA) — ${TITLE_stock_en}, ${TITLE_payments_en} and ${TITLE_plan_en} — for you alone: no administrator rights are needed.$\r$\n$\r$\nIf one of these tools is open, close it before you go on.$\r$\n$\r$\n$_CLICK"

LangString DesktopTitle ${LANG_RUSSIAN} "Ярлыки на рабочем столе"
LangString DesktopTitle ${LANG_KAZAKH} "Жұмыс үстеліндегі таңбашалар"
LangString DesktopTitle ${LANG_ENGLISH} "Desktop shortcuts"
LangString DesktopSubtitle ${LANG_RUSSIAN} "Выберите программы, которые нужны на рабочем столе."
LangString DesktopSubtitle ${LANG_KAZAKH} "Жұмыс үстелінде қажет бағдарламаларды таңдаңыз."
LangString DesktopSubtitle ${LANG_ENGLISH} "Choose the tools you want on the desktop."
LangString DesktopText ${LANG_RUSSIAN} "Ярлыки в меню «Пуск» создаются всегда. Отметьте программы, ярлыки которых нужны и на рабочем столе:"
LangString DesktopText ${LANG_KAZAKH} "«Бастау» мәзіріндегі таңбашалар әрқашан жасалады. Жұмыс үстелінде де таңбашасы қажет бағдарламаларды белгілеңіз:"
LangString DesktopText ${LANG_ENGLISH} "Start menu shortcuts are always made. Tick the tools that should also have a shortcut on the desktop:"

; Each desktop shortcut's box and whether it is ticked, kept when the user
; goes back to the page.
Var DesktopStockBox
Var DesktopPaymentsBox
Var DesktopPlanBox
Var DesktopStock
Var DesktopPayments
Var DesktopPlan

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
  StrCpy $DesktopStock ${BST_UNCHECKED}
  StrCpy $DesktopPayments ${BST_UNCHECKED}
  StrCpy $DesktopPlan ${BST_UNCHECKED}
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; The optional desktop shortcuts, none ticked at first; a silent install
; makes none.
!macro DesktopBox BOX STATE TITLE TOP
  ${NSD_CreateCheckbox} 0 ${TOP} 100% 12u "${TITLE}"
  Pop ${BOX}
  ${NSD_SetState} ${BOX} ${STATE}
!macroend
Function DesktopPage
  !insertmacro MUI_HEADER_TEXT "$(DesktopTitle)" "$(DesktopSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "$(DesktopText)"
  Pop $0
  !insertmacro DesktopBox $DesktopStockBox $DesktopStock "$(TitleStock)" 32u
  !insertmacro DesktopBox $DesktopPaymentsBox $DesktopPayments "$(TitlePayments)" 48u
  !insertmacro DesktopBox $DesktopPlanBox $DesktopPlan "$(TitlePlan)" 64u
  nsDialogs::Show
FunctionEnd

Function DesktopPageLeave
  ${NSD_GetState} $DesktopStockBox $DesktopStock
  ${NSD_GetState} $DesktopPaymentsBox $DesktopPayments
  ${NSD_GetState} $DesktopPlanBox $DesktopPlan
FunctionEnd

; Every name a shortcut of this product may have, in any of the three
; languages: an install in another language leaves no old Start menu entry
; behind, and the uninstaller finds them all.
!macro DeleteShortcuts FOLDER
  !insertmacro DeleteShortcutsOf "${FOLDER}" stock
  !insertmacro DeleteShortcutsOf "${FOLDER}" payments
  !insertmacro DeleteShortcutsOf "${FOLDER}" plan
!macroend
!macro DeleteShortcutsOf FOLDER TOOL
  Delete "${FOLDER}\${TITLE_${TOOL}_ru}.lnk"
  Delete "${FOLDER}\${TITLE_${TOOL}_kk}.lnk"
  Delete "${FOLDER}\${TITLE_${TOOL}_en}.lnk"
!macroend

; "Open with" for .tsv files: a ProgID per tool, listed beside whatever
; program opens the extension; the extension's default stays untouched.
!macro OpenWith PROGID EXE TITLE
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "${TITLE}"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  WriteRegNone HKCU "${CLASSES}\.tsv\OpenWithProgids" "${PROGID}"
!macroend
!macro RemoveOpenWith PROGID
  DeleteRegValue HKCU "${CLASSES}\.tsv\OpenWithProgids" "${PROGID}"
  DeleteRegKey HKCU "${CLASSES}\${PROGID}"
!macroend

!macro Shortcut FOLDER TITLE EXE
  CreateShortcut "${FOLDER}\${TITLE}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
!macroend

Section
  SetOutPath "$INSTDIR"
  File "${STAGE}\AmbrelStock.exe"
  File "${STAGE}\AmbrelPayments.exe"
  File "${STAGE}\AmbrelPlan.exe"
  File "${STAGE}\ambrel.exe"
  File "${STAGE}\stock.tsv"
  File "${STAGE}\payments.tsv"
  File "${STAGE}\plan.tsv"
  File "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The desktop shortcuts of an earlier install stay: a silent update
  ; would otherwise take away the ones the user chose.
  !insertmacro DeleteShortcuts "$SMPROGRAMS\${PRODUCT}"
  ; A shortcut starts the tool in its working folder, which is where the
  ; first Save suggests to save: the user's documents, not the program folder.
  SetOutPath "$DOCUMENTS"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  !insertmacro Shortcut "$SMPROGRAMS\${PRODUCT}" "$(TitleStock)" AmbrelStock.exe
  !insertmacro Shortcut "$SMPROGRAMS\${PRODUCT}" "$(TitlePayments)" AmbrelPayments.exe
  !insertmacro Shortcut "$SMPROGRAMS\${PRODUCT}" "$(TitlePlan)" AmbrelPlan.exe
  ${If} $DesktopStock == ${BST_CHECKED}
    !insertmacro Shortcut "$DESKTOP" "$(TitleStock)" AmbrelStock.exe
  ${EndIf}
  ${If} $DesktopPayments == ${BST_CHECKED}
    !insertmacro Shortcut "$DESKTOP" "$(TitlePayments)" AmbrelPayments.exe
  ${EndIf}
  ${If} $DesktopPlan == ${BST_CHECKED}
    !insertmacro Shortcut "$DESKTOP" "$(TitlePlan)" AmbrelPlan.exe
  ${EndIf}

  !insertmacro OpenWith "Ambrel1.Stock" AmbrelStock.exe "$(TitleStock)"
  !insertmacro OpenWith "Ambrel1.Payments" AmbrelPayments.exe "$(TitlePayments)"
  !insertmacro OpenWith "Ambrel1.Plan" AmbrelPlan.exe "$(TitlePlan)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\AmbrelStock.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; The uninstaller speaks the language chosen here.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Language" $LANGUAGE

  ; Explorer reads the new "Open with" entries at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Takes away what the installer added and nothing else: files the user saved
; in the program folder stay, and with them the folder.
Section "Uninstall"
  Delete "$INSTDIR\AmbrelStock.exe"
  Delete "$INSTDIR\AmbrelPayments.exe"
  Delete "$INSTDIR\AmbrelPlan.exe"
  Delete "$INSTDIR\ambrel.exe"
  Delete "$INSTDIR\stock.tsv"
  Delete "$INSTDIR\payments.tsv"
  Delete "$INSTDIR\plan.tsv"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The per-user programs folder, which the install may have made, if it is
  ; left empty.
  ${If} "$INSTDIR" == "$LOCALAPPDATA\Programs\${PRODUCT}"
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}

  !insertmacro DeleteShortcuts "$SMPROGRAMS\${PRODUCT}"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  !insertmacro DeleteShortcuts "$DESKTOP"

  !insertmacro RemoveOpenWith "Ambrel1.Stock"
  !insertmacro RemoveOpenWith "Ambrel1.Payments"
  !insertmacro RemoveOpenWith "Ambrel1.Plan"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.tsv\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.tsv"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
