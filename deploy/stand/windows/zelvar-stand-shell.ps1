<#
.SYNOPSIS
Makes "Zelvar - stoisko" the whole session of a dedicated local user on a Windows stand.

.DESCRIPTION
Windows' Shell Launcher (Windows 10/11 Enterprise and Education, and IoT Enterprise) replaces
Explorer by one program for one user: no Start menu, no task bar, no desktop. When the program
ends, Shell Launcher starts it again. Ctrl+Alt+Del still reaches Windows; its options are turned
off for that user by the policies below.

Run once, as an administrator, in the folder Zelvar was installed to:
  powershell -ExecutionPolicy Bypass -File zelvar-stand-shell.ps1 -User stoisko

-Remove restores Explorer for that user.
#>
param(
    [Parameter(Mandatory = $true)][string]$User,
    [string]$Arguments = "",
    [switch]$Remove
)

$ErrorActionPreference = "Stop"
$program = Join-Path $PSScriptRoot "zelvar.exe"
if (-not (Test-Path $program)) { throw "zelvar.exe is not beside this script: $program" }

# Shell Launcher is an optional Windows feature.
$feature = Get-WindowsOptionalFeature -Online -FeatureName Client-EmbeddedShellLauncher
if ($feature.State -ne "Enabled") {
    Enable-WindowsOptionalFeature -Online -FeatureName Client-EmbeddedShellLauncher -NoRestart | Out-Null
    Write-Host "Shell Launcher enabled; restart Windows, then run this script again."
    exit 0
}

if (-not (Get-LocalUser -Name $User -ErrorAction SilentlyContinue)) {
    throw "There is no local user '$User': create it first (New-LocalUser)."
}
$sid = (New-Object System.Security.Principal.NTAccount($User)).Translate(
    [System.Security.Principal.SecurityIdentifier]).Value

$launcher = [wmiclass]"\\.\root\standardcimv2\embedded:WESL_UserSetting"
# What Shell Launcher does when the shell ends: 0 restarts it.
$restartShell = 0
if ($Remove) {
    $launcher.RemoveCustomShell($sid) | Out-Null
    Write-Host "Explorer is the shell of '$User' again."
} else {
    $launcher.SetEnabled($true) | Out-Null
    $command = "`"$program`" --stand $Arguments".Trim()
    $launcher.SetCustomShell($sid, $command, $null, $null, $restartShell) | Out-Null
    Write-Host "'$User' now signs in to: $command"
}

# Ctrl+Alt+Del's screen for that user: no task manager, no lock, no switch of user, no sign-out.
$hive = "Registry::HKEY_USERS\$sid"
if (Test-Path $hive) {
    $system = "$hive\Software\Microsoft\Windows\CurrentVersion\Policies\System"
    $explorer = "$hive\Software\Microsoft\Windows\CurrentVersion\Policies\Explorer"
    New-Item -Path $system -Force | Out-Null
    New-Item -Path $explorer -Force | Out-Null
    $value = if ($Remove) { 0 } else { 1 }
    Set-ItemProperty -Path $system -Name DisableTaskMgr -Value $value -Type DWord
    Set-ItemProperty -Path $system -Name DisableLockWorkstation -Value $value -Type DWord
    Set-ItemProperty -Path $system -Name DisableChangePassword -Value $value -Type DWord
    Set-ItemProperty -Path $explorer -Name NoLogoff -Value $value -Type DWord
    Set-ItemProperty -Path "HKLM:\Software\Microsoft\Windows\CurrentVersion\Policies\System" `
        -Name HideFastUserSwitching -Value $value -Type DWord
} else {
    Write-Host "Sign in as '$User' once, then run this again to set the Ctrl+Alt+Del policies."
}
