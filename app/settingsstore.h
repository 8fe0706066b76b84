#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The player's settings file, VandPoker/VandPoker.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config): the main menu's place and the coach switch. Every
// use of the settings goes through here. The name is looked at once: while it holds a
// regular file or nothing the settings are read and written as usual; when it holds
// anything else (a link, a FIFO, a device, a folder) it is left alone for the rest of the
// run, which goes on with the defaults, as told once on standard error.
class SettingsStore
{
public:
    static QString path();
    // The settings, only that one file (no organisation-wide or system files); nullptr when
    // the name holds something else.
    static std::unique_ptr<QSettings> open();
    // What the name holds when it is neither a regular file nor missing ("a FIFO"), empty
    // otherwise.
    static QString foundInstead();
};
