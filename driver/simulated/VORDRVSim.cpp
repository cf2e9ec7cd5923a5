// A stand-in for the maker's card driver library, for tests and the demonstration host. Its cards
// are plain memory: a port space that reads back what was written, and a watchdog that counts.
// The number of cards comes from the environment variable VORDRV_SIM_CARDS (default 2).

#include "EntryPoints.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#define VORDRV_SIM_EXPORT __attribute__((visibility("default")))
#define VORDRV_SIM_DECLARE(name, result, parameters)                                               \
    extern "C" VORDRV_SIM_EXPORT result name parameters;
VORDRV_ENTRY_POINTS(VORDRV_SIM_DECLARE)

namespace {

constexpr int MaxCards = 16;
constexpr uint32_t FirstBase = 0x300;
constexpr uint32_t BaseStep = 0x20;
constexpr int32_t Ok = 0;
constexpr int32_t NoSuchCard = -1;

struct Watchdog
{
    bool initialised = false;
    bool running = false;
    int32_t timeout = 1000;
    int32_t resetDuration = 100;
    uint32_t pets = 0;
};

std::array<uint8_t, 0x10000> ports{};
std::array<Watchdog, MaxCards> watchdogs{};

int32_t cardCount()
{
    const char *text = std::getenv("VORDRV_SIM_CARDS");
    if (!text)
        return 2;
    const long count = std::strtol(text, nullptr, 10);
    return count > MaxCards ? MaxCards : int32_t(count);
}

bool validCard(int32_t card)
{
    return card >= 0 && card < cardCount();
}

uint32_t baseOf(int32_t card)
{
    return FirstBase + BaseStep * uint32_t(card);
}

template <typename T> T readPort(uint32_t port)
{
    T value{};
    port &= 0xFFFF;
    std::memcpy(&value, &ports[port], std::min<size_t>(sizeof value, ports.size() - port));
    return value;
}

template <typename T> void writePort(uint32_t port, T value)
{
    port &= 0xFFFF;
    std::memcpy(&ports[port], &value, std::min<size_t>(sizeof value, ports.size() - port));
}

int32_t withWatchdog(int32_t card, void (*action)(Watchdog &))
{
    if (!validCard(card))
        return NoSuchCard;
    action(watchdogs[size_t(card)]);
    return Ok;
}

} // namespace

int32_t GetNumCards()
{
    return cardCount();
}

int32_t QueryCardInfo(int32_t card, uint32_t *deviceId, uint32_t *baseAddress, uint32_t *irq)
{
    if (!validCard(card))
        return NoSuchCard;
    if (deviceId)
        *deviceId = 0x0036;
    if (baseAddress)
        *baseAddress = baseOf(card);
    if (irq)
        *irq = 5 + uint32_t(card);
    return Ok;
}

int32_t QueryBARBase(int32_t card, int32_t bar, uint32_t *base)
{
    if (!validCard(card) || bar != 0 || !base)
        return NoSuchCard;
    *base = baseOf(card);
    return Ok;
}

int32_t WaitForIRQ(int32_t card)
{
    return validCard(card) ? Ok : NoSuchCard;
}

int32_t COSWaitForIRQ(int32_t card, uint32_t *changedBits)
{
    if (!validCard(card))
        return NoSuchCard;
    if (changedBits)
        *changedBits = 0;
    return Ok;
}

int32_t WDGHandleIRQ(int32_t card)
{
    return withWatchdog(card, [](Watchdog &w) { w.pets = 0; });
}

int32_t AbortRequest(int32_t card)
{
    return validCard(card) ? Ok : NoSuchCard;
}

int32_t CloseCard(int32_t card)
{
    return withWatchdog(card, [](Watchdog &w) { w = Watchdog(); });
}

int32_t WDGInit(int32_t card)
{
    return withWatchdog(card, [](Watchdog &w) { w.initialised = true; });
}

int32_t WDGSetTimeout(int32_t card, int32_t milliseconds)
{
    if (!validCard(card) || milliseconds <= 0)
        return NoSuchCard;
    watchdogs[size_t(card)].timeout = milliseconds;
    return Ok;
}

int32_t WDGSetResetDuration(int32_t card, int32_t milliseconds)
{
    if (!validCard(card) || milliseconds <= 0)
        return NoSuchCard;
    watchdogs[size_t(card)].resetDuration = milliseconds;
    return Ok;
}

int32_t WDGPet(int32_t card)
{
    return withWatchdog(card, [](Watchdog &w) { ++w.pets; });
}

int32_t WDGReadTemp(int32_t card, int32_t *tenthsCelsius)
{
    if (!validCard(card) || !tenthsCelsius)
        return NoSuchCard;
    *tenthsCelsius = 315;
    return Ok;
}

int32_t WDGReadStatus(int32_t card, uint32_t *status)
{
    if (!validCard(card) || !status)
        return NoSuchCard;
    const Watchdog &w = watchdogs[size_t(card)];
    *status = (w.initialised ? 1u : 0u) | (w.running ? 2u : 0u);
    return Ok;
}

int32_t WDGStart(int32_t card)
{
    return withWatchdog(card, [](Watchdog &w) { w.running = w.initialised; });
}

int32_t WDGStop(int32_t card)
{
    return withWatchdog(card, [](Watchdog &w) { w.running = false; });
}

int32_t EmergencyReboot(int32_t card)
{
    // A simulated card has no computer to reboot.
    (void)card;
    return NoSuchCard;
}

uint8_t InPortB(uint32_t port)
{
    return readPort<uint8_t>(port);
}

void OutPortB(uint32_t port, uint8_t value)
{
    writePort(port, value);
}

uint16_t InPort(uint32_t port)
{
    return readPort<uint16_t>(port);
}

void OutPort(uint32_t port, uint16_t value)
{
    writePort(port, value);
}

uint32_t InPortL(uint32_t port)
{
    return readPort<uint32_t>(port);
}

void OutPortL(uint32_t port, uint32_t value)
{
    writePort(port, value);
}

uint32_t InPortDWord(uint32_t port)
{
    return readPort<uint32_t>(port);
}

void OutPortDWord(uint32_t port, uint32_t value)
{
    writePort(port, value);
}

uint8_t RelInPortB(int32_t card, uint32_t offset)
{
    return validCard(card) ? readPort<uint8_t>(baseOf(card) + offset) : 0;
}

void RelOutPortB(int32_t card, uint32_t offset, uint8_t value)
{
    if (validCard(card))
        writePort(baseOf(card) + offset, value);
}

uint16_t RelInPort(int32_t card, uint32_t offset)
{
    return validCard(card) ? readPort<uint16_t>(baseOf(card) + offset) : 0;
}

void RelOutPort(int32_t card, uint32_t offset, uint16_t value)
{
    if (validCard(card))
        writePort(baseOf(card) + offset, value);
}

uint32_t RelInPortL(int32_t card, uint32_t offset)
{
    return validCard(card) ? readPort<uint32_t>(baseOf(card) + offset) : 0;
}

void RelOutPortL(int32_t card, uint32_t offset, uint32_t value)
{
    if (validCard(card))
        writePort(baseOf(card) + offset, value);
}

uint32_t RelInPortDWord(int32_t card, uint32_t offset)
{
    return validCard(card) ? readPort<uint32_t>(baseOf(card) + offset) : 0;
}

// The variant that lacks an export leaves out the last one bound.
#ifndef VORDRV_SIM_LACKING_EXPORT
void RelOutPortDWord(int32_t card, uint32_t offset, uint32_t value)
{
    if (validCard(card))
        writePort(baseOf(card) + offset, value);
}
#endif
