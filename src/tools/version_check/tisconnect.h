// The connection probe: asks the system whether the machine is online and answers through
// OnTrue or OnFalse. Without a network backend, or while the state is unknown, it counts as
// online.
#pragma once

#include <QObject>
#include <functional>

class TIsConnect : public QObject {
    Q_OBJECT
public:
    explicit TIsConnect(QObject *parent = nullptr) : QObject(parent) {}

    bool Check();

    // Tests answer for the system; an empty function gives the question back to it.
    static void ustawOdpowiedz(std::function<bool()> odpowiedz);

signals:
    void OnTrue();
    void OnFalse();
};
