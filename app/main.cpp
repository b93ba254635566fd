/*
 * Hands the command line and the scene registration callback to the runner.
 */
#include "app/GameScenes.h"
#include "platform/runner/Runner.h"

int main(int argc, char** argv) {
  return vurble::Runner::Main(argc, argv, vurble::RegisterGameScenes);
}
