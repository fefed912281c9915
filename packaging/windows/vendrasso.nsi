; The Windows installer: vendrasso.exe and data\font.bmp in Program Files,
; a Start-menu shortcut that starts in the install folder (the program reads
; the relative path data\font.bmp), and an entry in Add/Remove Programs.
; Built by the CMake target "installer", which passes VERSION, EXE, FONT,
; DOCS (the folder with README.txt and the licences) and OUTFILE.
; A 64-bit installer for a 64-bit program: it runs where the program runs
; (and under a Wine without 32-bit support).
Target amd64-unicode

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vendrasso"
!define PUBLISHER "the Vendrasso developers"

Name "Vendrasso"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Vendrasso"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Vendrasso"
  SetOutPath "$INSTDIR"
  File "/oname=vendrasso.exe" "${EXE}"
  File "${DOCS}\README.txt"
  File "${DOCS}\LICENSE.txt"
  File "${DOCS}\FONT-LICENSE.txt"
  SetOutPath "$INSTDIR\data"
  File "/oname=font.bmp" "${FONT}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut's working folder is the output path when it is made.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Vendrasso.lnk" "$INSTDIR\vendrasso.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Vendrasso"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vendrasso.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Vendrasso.lnk"
  Delete "$INSTDIR\data\font.bmp"
  RMDir "$INSTDIR\data"
  Delete "$INSTDIR\vendrasso.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\FONT-LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
