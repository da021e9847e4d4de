/*
 * Holds the grid editor positions, all reset together to 0.
 */
#include "main_window/grid_state.h"

namespace tq {

int gEditCol = 0;
int gTVRow = 0;
int gTVCol = 0;

void ResetGridState() {
  gEditCol = 0;
  gTVRow = 0;
  gTVCol = 0;
}

}  // namespace tq
