/*
 * Defines the defaulted special members of a class without data.
 */
#include "EventArgs.h"

EventArgs::EventArgs() = default;
EventArgs::EventArgs(const EventArgs&) = default;
EventArgs& EventArgs::operator=(const EventArgs&) = default;
EventArgs::~EventArgs() = default;
