#pragma once

#include <QLockFile>
#include <QString>

// One copy of the game per game folder: the lock file vandpoker.lock in the working
// directory, held from start-up to exit, so that two copies cannot overwrite each other's
// amount. The lock of a copy that was killed is taken over.
class FolderLock
{
public:
    static constexpr const char* kFileName = "vandpoker.lock";

    enum class Outcome
    {
        Locked,        // this copy holds the folder
        HeldElsewhere, // another running copy holds it: this one must not start
        Unguarded,     // the lock cannot be made here (a read-only folder): the game runs
                       // without it, as warned on standard error
    };

    FolderLock();

    Outcome lock();
    // Why the lock could not be made, for an Unguarded outcome.
    QString errorString() const { return m_error; }

private:
    QLockFile m_lock;
    QString m_error;
};
