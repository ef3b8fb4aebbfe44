#include "main/App.h"

int main(int argc, char **argv) { return torvelaMain(argc, argv); }
