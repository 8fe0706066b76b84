#pragma once

#include <QString>

#include <memory>

class QSoundEffect;

// The table's bell: "bell.wav" where GameFiles finds it (the working directory, else the
// installed folder), opened with the table and released with it. A missing file or a
// missing sound device leaves it silent.
class Bell
{
public:
    explicit Bell(const QString& fileName = QStringLiteral("bell.wav"));
    ~Bell();
    Bell(const Bell&) = delete;
    Bell& operator=(const Bell&) = delete;

    // Plays the sound once from its beginning, also while an earlier ring still sounds.
    void ring();
    bool isOpen() const { return m_effect != nullptr; }
    // The sound, for a look at its source and state; none while the file is missing.
    const QSoundEffect* sound() const { return m_effect.get(); }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
