/*
 * Gives every caller the one ProgramState, built at its first call.
 */
#include "main/ProgramState.h"

ProgramState &program()
{
    static ProgramState state;
    return state;
}
