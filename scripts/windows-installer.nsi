; Per-user installer of the Windows build: no administrator rights, installs into the
; player's own programs folder, adds a Start-menu entry and an uninstaller. Its pages speak
; the programs' languages where NSIS has them, starting from the system's.
; makensis -DVERSION=x.y.z -DSTAGE=<application folder> -DOUTFILE=<setup.exe> -DICON=<.ico>
Unicode true
; Debian's Wine has no 32-bit side to run the default x86 stub; Windows x64 runs either.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define APPNAME "Velvane Posters"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APPNAME}"
; "Open with" for pictures, for this user: the program's own entry, and a line in each picture
; type's list of programs. The types stay the player's: their default program is not touched.
!define APPKEY "Software\Classes\Applications\velvane-posters.exe"
!macro OPEN_WITH EXT
  WriteRegStr HKCU "${APPKEY}\SupportedTypes" "${EXT}" ""
  WriteRegStr HKCU "Software\Classes\${EXT}\OpenWithList\velvane-posters.exe" "" ""
!macroend
!macro NO_OPEN_WITH EXT
  DeleteRegKey HKCU "Software\Classes\${EXT}\OpenWithList\velvane-posters.exe"
!macroend
; Tells Explorer that file associations changed (SHCNE_ASSOCCHANGED).
!define ASSOCIATIONS_CHANGED "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'"

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APPNAME}"
InstallDirRegKey HKCU "${UNINSTKEY}" "InstallLocation"
ShowInstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The language chosen is kept for the uninstaller, and for an installer run again.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTKEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The languages of translations/ that NSIS has, English first: the one for any other system.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_RESERVEFILE_LANGDLL

; The language question opens on the system's display language (NSIS starts from it); a
; silent install takes that language without asking.
Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\velvane-posters.exe"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayName" "${APPNAME}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\velvane-posters.exe"
  WriteRegStr HKCU "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTKEY}" "NoRepair" 1

  WriteRegStr HKCU "${APPKEY}" "FriendlyAppName" "${APPNAME}"
  WriteRegStr HKCU "${APPKEY}\DefaultIcon" "" '"$INSTDIR\velvane-posters.exe",0'
  WriteRegStr HKCU "${APPKEY}\shell\open\command" "" '"$INSTDIR\velvane-posters.exe" "%1"'
  !insertmacro OPEN_WITH ".bmp"
  !insertmacro OPEN_WITH ".png"
  !insertmacro OPEN_WITH ".jpg"
  !insertmacro OPEN_WITH ".jpeg"
  !insertmacro OPEN_WITH ".gif"
  ${ASSOCIATIONS_CHANGED}
SectionEnd

; The working files the program writes beside itself (working bitmap, texture, scratch
; package) go too; the player's posters in the game's Downloads folder and the settings stay.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${APPNAME}.lnk"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTKEY}"
  DeleteRegKey HKCU "${APPKEY}"
  !insertmacro NO_OPEN_WITH ".bmp"
  !insertmacro NO_OPEN_WITH ".png"
  !insertmacro NO_OPEN_WITH ".jpg"
  !insertmacro NO_OPEN_WITH ".jpeg"
  !insertmacro NO_OPEN_WITH ".gif"
  ${ASSOCIATIONS_CHANGED}
SectionEnd
