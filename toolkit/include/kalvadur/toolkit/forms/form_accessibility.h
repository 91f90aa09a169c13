// SPDX-License-Identifier: MIT
#pragma once
// Screen readers meet a TForm as a frame, the role of a program's main
// window, rather than as an anonymous filler (the role Qt gives a plain
// widget); its name is the window's title. Its push buttons name no object
// they control: Qt would name the window, whose handler takes their clicks.

namespace kalvadur::toolkit {

// Makes Qt's accessibility describe every TForm and its buttons so; safe to call again.
// Takes effect for windows whose description Qt has not yet made.
void describeFormsAsFrames();

}  // namespace kalvadur::toolkit
