#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT turned into a Qt signal on the event loop, so that a request to
// end the game closes it the normal way and its amount is saved. The handler only writes
// the signal's number to a socket pair, which a QSocketNotifier reads (Qt's pattern for
// Unix signals). One instance per process; its destruction restores the default handlers.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    static void handle(int signalNumber);
    void readSignals();

    QSocketNotifier* m_notifier = nullptr;
};
