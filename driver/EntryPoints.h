// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The exports of the maker's card driver library, in binding order: X(name, result, parameters).
// Ports are 16-bit I/O addresses; "Rel" entry points take an offset from a card's base address.
// Every entry point but GetNumCards returns 0 on success where it returns a status.
#define VORDRV_ENTRY_POINTS(X)                                                                     \
    X(GetNumCards, int32_t, ())                                                                    \
    X(QueryCardInfo, int32_t,                                                                      \
      (int32_t card, uint32_t * deviceId, uint32_t * baseAddress, uint32_t * irq))                 \
    X(QueryBARBase, int32_t, (int32_t card, int32_t bar, uint32_t * base))                         \
    X(WaitForIRQ, int32_t, (int32_t card))                                                         \
    X(COSWaitForIRQ, int32_t, (int32_t card, uint32_t * changedBits))                              \
    X(WDGHandleIRQ, int32_t, (int32_t card))                                                       \
    X(AbortRequest, int32_t, (int32_t card))                                                       \
    X(CloseCard, int32_t, (int32_t card))                                                          \
    X(WDGInit, int32_t, (int32_t card))                                                            \
    X(WDGSetTimeout, int32_t, (int32_t card, int32_t milliseconds))                                \
    X(WDGSetResetDuration, int32_t, (int32_t card, int32_t milliseconds))                          \
    X(WDGPet, int32_t, (int32_t card))                                                             \
    X(WDGReadTemp, int32_t, (int32_t card, int32_t * tenthsCelsius))                               \
    X(WDGReadStatus, int32_t, (int32_t card, uint32_t * status))                                   \
    X(WDGStart, int32_t, (int32_t card))                                                           \
    X(WDGStop, int32_t, (int32_t card))                                                            \
    X(EmergencyReboot, int32_t, (int32_t card))                                                    \
    X(InPortB, uint8_t, (uint32_t port))                                                           \
    X(OutPortB, void, (uint32_t port, uint8_t value))                                              \
    X(InPort, uint16_t, (uint32_t port))                                                           \
    X(OutPort, void, (uint32_t port, uint16_t value))                                              \
    X(InPortL, uint32_t, (uint32_t port))                                                          \
    X(OutPortL, void, (uint32_t port, uint32_t value))                                             \
    X(InPortDWord, uint32_t, (uint32_t port))                                                      \
    X(OutPortDWord, void, (uint32_t port, uint32_t value))                                         \
    X(RelInPortB, uint8_t, (int32_t card, uint32_t offset))                                        \
    X(RelOutPortB, void, (int32_t card, uint32_t offset, uint8_t value))                           \
    X(RelInPort, uint16_t, (int32_t card, uint32_t offset))                                        \
    X(RelOutPort, void, (int32_t card, uint32_t offset, uint16_t value))                           \
    X(RelInPortL, uint32_t, (int32_t card, uint32_t offset))                                       \
    X(RelOutPortL, void, (int32_t card, uint32_t offset, uint32_t value))                          \
    X(RelInPortDWord, uint32_t, (int32_t card, uint32_t offset))                                   \
    X(RelOutPortDWord, void, (int32_t card, uint32_t offset, uint32_t value))
