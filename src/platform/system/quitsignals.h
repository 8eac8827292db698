// SIGTERM, SIGHUP and SIGINT delivered to the event loop as a Qt signal: the handler only writes
// the signal's number into a pipe, which a socket notifier reads on the user-interface thread.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace velmora {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; there is one instance per process.
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested(int signalNumber);

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace velmora
