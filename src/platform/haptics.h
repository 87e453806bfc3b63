#pragma once

#include <QList>

namespace platform {

// A short vibration after an action. Desktops have none: the system one does nothing.
class Haptics
{
public:
    enum class Pulse { Light, Medium };

    virtual ~Haptics() = default;
    virtual void pulse(Pulse strength) = 0;
};

class SystemHaptics : public Haptics
{
public:
    void pulse(Pulse) override {}
};

// Haptics for tests: keeps every pulse in order.
class FakeHaptics : public Haptics
{
public:
    void pulse(Pulse strength) override { m_pulses.append(strength); }
    const QList<Pulse> &pulses() const { return m_pulses; }

private:
    QList<Pulse> m_pulses;
};

Haptics &haptics();

// Installs haptics (a test double) for the scope's lifetime.
class ScopedHaptics
{
public:
    explicit ScopedHaptics(Haptics &haptics);
    ~ScopedHaptics();
    ScopedHaptics(const ScopedHaptics &) = delete;
    ScopedHaptics &operator=(const ScopedHaptics &) = delete;

private:
    Haptics *m_previous;
};

} // namespace platform
