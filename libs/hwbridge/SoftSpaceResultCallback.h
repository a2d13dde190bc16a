#pragma once

struct HardwareOperResultEventArgs;

// Reports the end of a software-space read or write: the reporting object,
// the result (valid only during the call) and the context given with the
// start. The reporter touches none of its members after the call, so the
// receiver may delete it inside.
typedef void (*SoftSpaceResultCallback)(void* sender, HardwareOperResultEventArgs* result, void* context);
