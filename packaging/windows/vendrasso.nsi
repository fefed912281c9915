; The Windows installer: vendrasso.exe and data\font.bmp in Program Files,
; a Start-menu shortcut that starts in the install folder (the program reads
; the relative path data\font.bmp), and an entry in Add/Remove Programs.
; Built by the CMake target "installer", which passes VERSION, EXE, FONT,
; DOCS (the folder with README.txt and the licences) and OUTFILE.
; A 64-bit installer for a 64-bit program: it runs where the program runs
; (and under a Wine without 32-bit support).
Target amd64-unicode

!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vendrasso"
!define PUBLISHER "the Vendrasso developers"

Name "Vendrasso"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Vendrasso"
; An upgrade goes where the last install went (read in the 64-bit view: the
; installer is a 64-bit program).
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
; A drive root (C:\, \\server\share) is never the install folder: NSIS
; itself refuses it on the directory page, before .onVerifyInstDir is asked,
; and a /D= naming one gives way to the two folders above.
AllowRootDirInstall false
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; $0 is 1 when $INSTDIR may take the install: missing, empty or an earlier
; install (its program and uninstaller there), so that no one else's files
; are mixed with ours; else 0.
Function CheckInstallFolder
  Push $1
  StrCpy $0 1
  ${DirState} "$INSTDIR" $1
  ${If} $1 == 1
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
    ${OrIfNot} ${FileExists} "$INSTDIR\vendrasso.exe"
      StrCpy $0 0
    ${EndIf}
  ${EndIf}
  Pop $1
FunctionEnd

; The directory page keeps its Install button off while the folder is refused.
Function .onVerifyInstDir
  Push $0
  Call CheckInstallFolder
  ${If} $0 == 0
    Pop $0
    Abort
  ${EndIf}
  Pop $0
FunctionEnd

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ; A silent install shows no page, so the folder (the last install's or /D=)
  ; is checked here: a refused one ends the installer with status 2.
  ${If} ${Silent}
    Call CheckInstallFolder
    ${If} $0 == 0
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${EndIf}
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
  ; This is a copy of the uninstaller, started by the one in the folder, which
  ; may still be ending: its file goes only once it has, and the folder only
  ; once the file has. A folder the user put files of their own in stays.
  StrCpy $0 0
  retry_folder:
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    IfFileExists "$INSTDIR\*.*" 0 folder_done
    IntOp $0 $0 + 1
    IntCmp $0 50 folder_done
    Sleep 100
    Goto retry_folder
  folder_done:
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
