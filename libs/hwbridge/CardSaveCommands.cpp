/*
 * Holds the process-wide pointer to the command gateway without owning it.
 */
#include "CardSaveCommands.h"

namespace {

CardSaveCommands* g_cardSaveCommands = nullptr;

} // namespace

CardSaveCommands::~CardSaveCommands()
{
    // Destroying an object that has already been replaced must not unregister its successor.
    if (g_cardSaveCommands == this)
        g_cardSaveCommands = nullptr;
}

CardSaveCommands* CardSaveCommands::instance()
{
    return g_cardSaveCommands;
}

void CardSaveCommands::setInstance(CardSaveCommands* commands)
{
    g_cardSaveCommands = commands;
}
