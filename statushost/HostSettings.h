#pragma once

// The monitor server's periods and bounds. Each is read once from the
// environment variable named beside it (tests shorten them), else its
// default (both declared in platform/cfgsentinel/EnvSettings.cpp).
class HostSettings
{
public:
    HostSettings() = delete;

    // TESSMATE_STATUSHOST_CUT_MS: how often a connection cuts one received frame (500).
    static int cutTickMs();
    // TESSMATE_STATUSHOST_DISPATCH_MS: the engine's dispatch tick (50).
    static int dispatchTickMs();
    // TESSMATE_STATUSHOST_PASS_MS: the longest a poller pass may take before
    // the engine fails its command (600000).
    static int passWatchdogMs();
    // TESSMATE_STATUSHOST_PAUSE_MS: the longest a pause lasts without a
    // resume; a main program that died while it held a pause ends it so
    // (1800000).
    static int pauseLimitMs();
    // TESSMATE_STATUSHOST_BACKLOG: bytes a client may leave unread before it
    // is dropped (32 MiB).
    static int clientBacklogBytes();
    // TESSMATE_STATUSHOST_FRAME_MS: the longest a received frame may stay
    // incomplete before its connection is dropped (10000).
    static int frameTimeoutMs();
    // TESSMATE_STATUSHOST_HELD: bytes all connections together may hold of
    // received frames not yet handed up; beyond it the connection holding
    // the most is dropped (128 MiB: two frames of the largest length).
    static int heldBytesCap();
    // TESSMATE_STATUSHOST_UNSENT: bytes of answers all connections together
    // may leave unread; beyond it the connection leaving the most is dropped
    // (64 MiB: with the held bytes, the server stays under 256 MB whatever
    // its peers do).
    static int unsentBytesCap();

    // Bounds on what a client's configuration may ask for.
    static constexpr int MinRefreshCycleMs = 1000;
    static constexpr int MaxRetryTime = 5;
    static constexpr int MinErrorRateReads = 2;
    static constexpr int MaxErrorRateReads = 5;
};
