#pragma once
// The settings on the screen: a round button with a gear beside the HUD's gold counter, and the
// panel it opens (music, vibration, calm-motion and larger-text switches, the sound volume, the
// number notation, the frame rate, the shadow quality, copying and pasting the save, "reset
// progress" behind a question). The panel carries the Setting; it is built active so that its
// creation writes the switches, and hides itself at its first frame.
//
// Build it in the game scene before the root: the panel's creation then writes the player's
// switches before the sound manager starts the music in the root's second pass.
class Setting;

Setting& BuildSettingsPanel();
