// SPDX-License-Identifier: MIT
// A stand-in for the maker's card driver library, for tests, the demonstration host and a card
// maker's program while no card is at hand. Its cards are plain memory: a port space that reads
// back what was written, and a watchdog that counts. Card n lies at 300h + 20h * n, with IRQ 5 + n
// and device ID 0036h. Environment variables, read at every call, set it up:
//   VORDRV_SIM_CARDS     the number of cards, 0 to 16 (default 2)
//   VORDRV_SIM_FAILING   the cards that are counted but do not answer, by index, separated by
//                        commas ("0", "1,2"): their calls return NoResponse, and their ports read
//                        all ones, as a bus that nothing drives, and take no writes
// and, for tests of a program's care, two faults of a driver:
//   VORDRV_SIM_REPORTED  what GetNumCards answers in place of the number of cards, whatever it
//                        is ("2147483647", "-1")
//   VORDRV_SIM_CRASH     the entry point that crashes, by name ("GetNumCards", "RelInPort"): it
//                        writes into memory it may not write

#include "EntryPoints.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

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
constexpr int32_t NoResponse = -2;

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

// Crashes when the entry point is the one VORDRV_SIM_CRASH names: a store into a page that takes
// none, a fault of the processor's that no sanitizer takes for a fault of the code.
void crashIfNamed(const char *entryPoint)
{
    const char *named = std::getenv("VORDRV_SIM_CRASH");
    if (!named || std::strcmp(named, entryPoint) != 0)
        return;
    void *page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page != MAP_FAILED)
        *static_cast<volatile int *>(page) = 1;
}

int32_t cardCount()
{
    const char *text = std::getenv("VORDRV_SIM_CARDS");
    if (!text)
        return 2;
    const long count = std::strtol(text, nullptr, 10);
    return count > MaxCards ? MaxCards : int32_t(count);
}

bool listedFailing(int32_t card)
{
    const char *text = std::getenv("VORDRV_SIM_FAILING");
    while (text && *text) {
        char *end = nullptr;
        const long index = std::strtol(text, &end, 10);
        if (end != text && index == card)
            return true;
        text = end != text ? end : text + 1;
        if (*text == ',')
            ++text;
    }
    return false;
}

// What a call on a card answers before it does anything: Ok, NoSuchCard or NoResponse.
int32_t cardStatus(int32_t card)
{
    if (card < 0 || card >= cardCount())
        return NoSuchCard;
    return listedFailing(card) ? NoResponse : Ok;
}

bool answers(int32_t card)
{
    return cardStatus(card) == Ok;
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
    if (const int32_t status = cardStatus(card); status != Ok)
        return status;
    action(watchdogs[size_t(card)]);
    return Ok;
}

// A card that is not there or does not answer leaves the bus floating: it reads all ones.
template <typename T> T readCard(int32_t card, uint32_t offset)
{
    return answers(card) ? readPort<T>(baseOf(card) + offset) : T(~T(0));
}

template <typename T> void writeCard(int32_t card, uint32_t offset, T value)
{
    if (answers(card))
        writePort(baseOf(card) + offset, value);
}

} // namespace

int32_t GetNumCards()
{
    crashIfNamed(__func__);
    if (const char *reported = std::getenv("VORDRV_SIM_REPORTED"))
        return int32_t(
            std::clamp<long long>(std::strtoll(reported, nullptr, 10), INT32_MIN, INT32_MAX));
    return cardCount();
}

int32_t QueryCardInfo(int32_t card, uint32_t *deviceId, uint32_t *baseAddress, uint32_t *irq)
{
    crashIfNamed(__func__);
    if (const int32_t status = cardStatus(card); status != Ok)
        return status;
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
    crashIfNamed(__func__);
    if (const int32_t status = cardStatus(card); status != Ok)
        return status;
    if (bar != 0 || !base)
        return NoSuchCard;
    *base = baseOf(card);
    return Ok;
}

int32_t WaitForIRQ(int32_t card)
{
    crashIfNamed(__func__);
    return cardStatus(card);
}

int32_t COSWaitForIRQ(int32_t card, uint32_t *changedBits)
{
    crashIfNamed(__func__);
    if (const int32_t status = cardStatus(card); status != Ok)
        return status;
    if (changedBits)
        *changedBits = 0;
    return Ok;
}

int32_t WDGHandleIRQ(int32_t card)
{
    crashIfNamed(__func__);
    return withWatchdog(card, [](Watchdog &w) { w.pets = 0; });
}

int32_t AbortRequest(int32_t card)
{
    crashIfNamed(__func__);
    return cardStatus(card);
}

int32_t CloseCard(int32_t card)
{
    crashIfNamed(__func__);
    return withWatchdog(card, [](Watchdog &w) { w = Watchdog(); });
}

int32_t WDGInit(int32_t card)
{
    crashIfNamed(__func__);
    return withWatchdog(card, [](Watchdog &w) { w.initialised = true; });
}

int32_t WDGSetTimeout(int32_t card, int32_t milliseconds)
{
    crashIfNamed(__func__);
    if (const int32_t status = cardStatus(card); status != Ok)
        return status;
    if (milliseconds <= 0)
        return NoSuchCard;
    watchdogs[size_t(card)].timeout = milliseconds;
    return Ok;
}

int32_t WDGSetResetDuration(int32_t card, int32_t milliseconds)
{
    crashIfNamed(__func__);
    if (const int32_t status = cardStatus(card); status != Ok)
        return status;
    if (milliseconds <= 0)
        return NoSuchCard;
    watchdogs[size_t(card)].resetDuration = milliseconds;
    return Ok;
}

int32_t WDGPet(int32_t card)
{
    crashIfNamed(__func__);
    return withWatchdog(card, [](Watchdog &w) { ++w.pets; });
}

int32_t WDGReadTemp(int32_t card, int32_t *tenthsCelsius)
{
    crashIfNamed(__func__);
    if (const int32_t status = cardStatus(card); status != Ok)
        return status;
    if (!tenthsCelsius)
        return NoSuchCard;
    *tenthsCelsius = 315;
    return Ok;
}

int32_t WDGReadStatus(int32_t card, uint32_t *status)
{
    crashIfNamed(__func__);
    if (const int32_t answer = cardStatus(card); answer != Ok)
        return answer;
    if (!status)
        return NoSuchCard;
    const Watchdog &w = watchdogs[size_t(card)];
    *status = (w.initialised ? 1u : 0u) | (w.running ? 2u : 0u);
    return Ok;
}

int32_t WDGStart(int32_t card)
{
    crashIfNamed(__func__);
    return withWatchdog(card, [](Watchdog &w) { w.running = w.initialised; });
}

int32_t WDGStop(int32_t card)
{
    crashIfNamed(__func__);
    return withWatchdog(card, [](Watchdog &w) { w.running = false; });
}

int32_t EmergencyReboot(int32_t card)
{
    crashIfNamed(__func__);
    // A simulated card has no computer to reboot.
    (void)card;
    return NoSuchCard;
}

uint8_t InPortB(uint32_t port)
{
    crashIfNamed(__func__);
    return readPort<uint8_t>(port);
}

void OutPortB(uint32_t port, uint8_t value)
{
    crashIfNamed(__func__);
    writePort(port, value);
}

uint16_t InPort(uint32_t port)
{
    crashIfNamed(__func__);
    return readPort<uint16_t>(port);
}

void OutPort(uint32_t port, uint16_t value)
{
    crashIfNamed(__func__);
    writePort(port, value);
}

uint32_t InPortL(uint32_t port)
{
    crashIfNamed(__func__);
    return readPort<uint32_t>(port);
}

void OutPortL(uint32_t port, uint32_t value)
{
    crashIfNamed(__func__);
    writePort(port, value);
}

uint32_t InPortDWord(uint32_t port)
{
    crashIfNamed(__func__);
    return readPort<uint32_t>(port);
}

void OutPortDWord(uint32_t port, uint32_t value)
{
    crashIfNamed(__func__);
    writePort(port, value);
}

uint8_t RelInPortB(int32_t card, uint32_t offset)
{
    crashIfNamed(__func__);
    return readCard<uint8_t>(card, offset);
}

void RelOutPortB(int32_t card, uint32_t offset, uint8_t value)
{
    crashIfNamed(__func__);
    writeCard(card, offset, value);
}

uint16_t RelInPort(int32_t card, uint32_t offset)
{
    crashIfNamed(__func__);
    return readCard<uint16_t>(card, offset);
}

void RelOutPort(int32_t card, uint32_t offset, uint16_t value)
{
    crashIfNamed(__func__);
    writeCard(card, offset, value);
}

uint32_t RelInPortL(int32_t card, uint32_t offset)
{
    crashIfNamed(__func__);
    return readCard<uint32_t>(card, offset);
}

void RelOutPortL(int32_t card, uint32_t offset, uint32_t value)
{
    crashIfNamed(__func__);
    writeCard(card, offset, value);
}

uint32_t RelInPortDWord(int32_t card, uint32_t offset)
{
    crashIfNamed(__func__);
    return readCard<uint32_t>(card, offset);
}

// The variant that lacks an export leaves out the last one bound.
#ifndef VORDRV_SIM_LACKING_EXPORT
void RelOutPortDWord(int32_t card, uint32_t offset, uint32_t value)
{
    crashIfNamed(__func__);
    writeCard(card, offset, value);
}
#endif
