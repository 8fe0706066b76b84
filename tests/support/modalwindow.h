#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives a modal window that a click is about to open. The click does not return while
// the window is open, so the test schedules what the player does there before the click.
namespace ModalWindow {
// Runs `step` as soon as the modal window named `name` (or, with an empty name, any modal
// window) is the active one, then closes the window if the step left it open. The step
// may itself click a button that opens the next modal window: schedule that one first.
// A window that never shows ends the test with a message instead of hanging it.
inline void whenOpen(const QString& name, std::function<void(QWidget*)> step)
{
    constexpr int kPollMs = 5;
    constexpr int kGiveUpMs = 30000;
    auto* poll = new QTimer;
    auto* giveUp = new QTimer(poll);
    poll->setInterval(kPollMs);
    giveUp->setSingleShot(true);
    QObject::connect(poll, &QTimer::timeout, [poll, giveUp, name, step] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || (!name.isEmpty() && modal->objectName() != name))
            return;
        poll->stop();
        giveUp->stop();
        poll->deleteLater();
        step(modal);
        if (modal && modal->isVisible())
            modal->close();
    });
    QObject::connect(giveUp, &QTimer::timeout, [name] {
        qFatal("the modal window %s never became active",
               name.isEmpty() ? "expected" : qPrintable(name));
    });
    giveUp->start(kGiveUpMs);
    poll->start();
}

// The next modal window, whichever it is.
inline void whenNextOpens(std::function<void(QWidget*)> step)
{
    whenOpen(QString(), std::move(step));
}
} // namespace ModalWindow
