#pragma once
// Starting the game over in the running scene: the developer tools' reset and the settings
// panel's "reset progress" are this one operation. In this order:
//   1. the progress record back to its defaults;
//   2. every bee of the keeper's roster destroyed, the roster emptied;
//   3. the keeper's honey bag and damage refreshed from the new record;
//   4. ChangeGold(0), so that everything showing gold refreshes;
//   5. the keeper teleported to the current island's base;
//   6. island 0 created in place of the current one;
//   7. the record saved (the reset is one of the record's save moments).
// Afterwards the record equals a new player's, the preferences (settings) are kept.
void ResetProgress();
