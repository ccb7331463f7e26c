#pragma once
// Owns one subscription and removes it when it goes away: a component keeps its subscriptions
// to static events as ScopedConnection members, so they end with the component even where no
// disable hook unsubscribes. Move-only; assigning a new connection disconnects the old one.
//
//     _onTankFull = FuelTankController::OnTankFull.Connect(QEV::Bind(this, &Gauge::OnFull));
//
// Works with every event whose Connect answers a Connection (SafeEvent, PlainEvent).
#include "core/utility/Connection.h"

#include <utility>

namespace QEV {

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection)
        : _connection(std::move(connection))
    {
    }
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept
    {
        if (this != &other) {
            _connection.Disconnect();
            _connection = std::move(other._connection);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { _connection.Disconnect(); }

    bool IsConnected() const { return _connection.IsConnected(); }
    void Disconnect() { _connection.Disconnect(); }
    // Lets go of the subscription without removing it.
    Connection Release() { return std::exchange(_connection, Connection {}); }

private:
    Connection _connection;
};

} // namespace QEV
