#pragma once

namespace plat {
class Form;
}

// What the three companion programs share as programs of their own.
namespace companions {

// Shows the program's start window raised and active; closing it ends the program.
void runAsStartWindow(plat::Form &start);

// Ends the program: every window goes, the event loop is left.
void endProgram();

} // namespace companions
