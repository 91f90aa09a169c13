// SPDX-License-Identifier: MIT
#pragma once
// Screen readers meet a TForm as a frame, the role of a program's main
// window, rather than as an anonymous filler (the role Qt gives a plain
// widget); its name is the window's title. Push buttons, a form's and a
// failure box's, name no object they control: Qt would name the window or
// the box's button panel, which take their clicks. Fields (TEdit) are
// described as edit_accessibility.h says.

namespace kalvadur::toolkit {

// Makes Qt's accessibility describe every TForm as a frame, every push
// button and every field as above; safe to call again. Takes effect for windows whose
// description Qt has not yet made.
void describeFormsAndButtons();

}  // namespace kalvadur::toolkit
