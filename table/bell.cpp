#include "table/bell.h"

#include "app/gamefiles.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

Bell::Bell(const QString& fileName)
{
    // Without the file there is nothing to play: skip the audio backend altogether.
    const QFileInfo file(GameFiles::path(fileName));
    if (!file.isFile())
        return;
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}

Bell::~Bell()
{
    if (m_effect)
        m_effect->stop();
}

void Bell::ring()
{
    if (!m_effect)
        return;
    // stop() rewinds, so every announcement starts the bell from its beginning. Without
    // a sound device the effect still loads and plays, to no output.
    m_effect->stop();
    m_effect->play();
}
