; The Windows installer of the teaching programs, for Debian's makensis
; (packaging/windows/make_packages gives it the files and lists it names).
; Installs for the current user, without administrator rights, under the
; user's local programs folder; run as administrator, for all users under
; Program Files. /CurrentUser or /AllUsers chooses either way; /S installs
; silently, and the uninstaller takes /S too.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS all
; Sharp at every scaling of the screen.
ManifestDPIAware true

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define PRODUCT "Programy do nauki programowania"
!define FOLDER "teaching-programs"
!define UNINSTALL_LIST "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define UNINSTALL_KEY "${UNINSTALL_LIST}\teaching-programs"
!define SOURCES_LINK "Kod źródłowy programów"

Name "${PRODUCT}"
; Signed, the uninstaller too, once makensis has written it.
!ifdef SIGN
  !uninstfinalize '"${SIGN}" "%1"' = 0
!endif
OutFile "${OUTFILE}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalator: ${PRODUCT}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT"

!define MUI_ICON "${NSISDIR}\Contrib\Graphics\Icons\modern-install.ico"
!define MUI_UNICON "${NSISDIR}\Contrib\Graphics\Icons\modern-uninstall.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; Shortcuts in the Start menu's folder, started in the install folder (the
; game's pictures are there), each to the program under its own name: a
; console exercise's is its launcher there, which keeps its window open
; until Enter.
!macro PROGRAM name title
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\${title}.lnk" "$INSTDIR\${name}.exe" "" "$INSTDIR\${name}.exe" 0
!macroend

Function .onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${IfNot} ${Errors}
    StrCpy $2 all
  ${Else}
    ClearErrors
    ${GetOptions} $0 "/CurrentUser" $1
    ${IfNot} ${Errors}
      StrCpy $2 current
    ${Else}
      UserInfo::GetAccountType
      Pop $1
      ${If} $1 == "Admin"
        StrCpy $2 all
      ${Else}
        StrCpy $2 current
      ${EndIf}
    ${EndIf}
  ${EndIf}
  ; /D= names the folder; otherwise the context's own.
  ${If} $2 == all
    SetShellVarContext all
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$PROGRAMFILES64\${FOLDER}"
    ${EndIf}
  ${Else}
    SetShellVarContext current
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${FOLDER}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section
  ; What the uninstaller removes beyond its own files: the folders on the way
  ; to $INSTDIR that do not exist yet ($R1, the first of them), and the list
  ; of installed programs if this is its first entry ($R2).
  StrCpy $R0 $INSTDIR
  StrCpy $R1 ""
  ${Do}
    ${If} ${FileExists} "$R0\*.*"
    ${OrIf} $R0 == ""
      ${ExitDo}
    ${EndIf}
    StrCpy $R1 $R0
    ${GetParent} $R0 $R0
  ${Loop}
  StrCpy $R2 0
  ClearErrors
  EnumRegKey $0 SHCTX "${UNINSTALL_LIST}" 0
  ${If} ${Errors}
    StrCpy $R2 1
  ${EndIf}

  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  !include "${PROGRAMS}"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}\${SOURCES_LINK}.lnk" "$INSTDIR\kod"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Teaching programs maintainers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hello.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "CreatedFolder" "$R1"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "CreatedList" $R2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller removes for the context it was installed for: all users
; if the machine's key names its folder.
Function un.onInit
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; Exactly what the installer made; a folder is removed only once empty, so
; that what someone put there is kept.
Section "Uninstall"
  !macroundef PROGRAM
  !macro PROGRAM name title
    Delete "$SMPROGRAMS\${PRODUCT}\${title}.lnk"
  !macroend
  !include "${PROGRAMS}"
  Delete "$SMPROGRAMS\${PRODUCT}\${SOURCES_LINK}.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"

  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  ReadRegStr $R1 SHCTX "${UNINSTALL_KEY}" "CreatedFolder"
  ReadRegDWORD $R2 SHCTX "${UNINSTALL_KEY}" "CreatedList"
  ${If} $R1 != ""
    StrCpy $R0 $INSTDIR
    ${Do}
      RMDir $R0
      ${If} $R0 == $R1
      ${OrIf} $R0 == ""
        ${ExitDo}
      ${EndIf}
      ${GetParent} $R0 $R0
    ${Loop}
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${If} $R2 == 1
    DeleteRegKey /ifempty SHCTX "${UNINSTALL_LIST}"
  ${EndIf}
SectionEnd
