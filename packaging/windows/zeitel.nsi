; The Windows installer: for the current user alone, without administrator
; rights, into the user's own programs folder, with a Start-menu shortcut and
; an uninstaller that Settings > Apps lists. /S installs or uninstalls
; silently, /D=FOLDER picks another folder.
;
; cmake/PackageWindows.cmake runs it on the staged install tree:
;   makensis -DVERSION=1.3.0.1 -DFILES=files.nsh -DOUTFILE=setup.exe
;            [-DICON=zeitel.ico] zeitel.nsi
; FILES defines the macros ZEITEL_INSTALL_FILES and ZEITEL_UNINSTALL_FILES,
; written from the install tree, so the uninstaller removes exactly what the
; installer put in place.

; A 64-bit installer for the 64-bit programs: 32-bit Windows does not start
; it at all.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestSupportedOS all
SetCompressor /SOLID lzma
; No file's date goes into the installer (the files get the time they are
; installed at), so that the same files always make the same installer.
SetDateSave off
RequestExecutionLevel user

!include MUI2.nsh
!include FileFunc.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zeitel"
!define PUBLISHER "The Zeitel developers"

Name "Zeitel"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zeitel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Zeitel ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Zeitel"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Zeitel ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zeitel.exe"
!define MUI_FINISHPAGE_NOREBOOTSUPPORT

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the fallback; the one of the user's display language is
; taken when it is here.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString ShortcutComment ${LANG_ENGLISH} "Calculate with durations and dates from the keyboard"
LangString ShortcutComment ${LANG_JAPANESE} "時間の長さや日時をキーボードで計算します"

Function .onInit
  SetShellVarContext current
FunctionEnd

Section "Zeitel"
  SetOutPath "$INSTDIR"
  !insertmacro ZEITEL_INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Zeitel.lnk" "$INSTDIR\zeitel.exe" "" "$INSTDIR\zeitel.exe" 0 \
    SW_SHOWNORMAL "" "$(ShortcutComment)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Zeitel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zeitel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

; Only what the installer put there goes; the folder itself only when that
; leaves it empty, so nothing of the user's is lost.
Section "Uninstall"
  Delete "$SMPROGRAMS\Zeitel.lnk"
  !insertmacro ZEITEL_UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
