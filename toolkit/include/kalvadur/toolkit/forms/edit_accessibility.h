// SPDX-License-Identifier: MIT
#pragma once
// How screen readers meet a TEdit: as Qt's own line edit, text, caret,
// selection and editing, with two differences.
// - Its text's attributes are one run over the whole text. Qt's line edit
//   answers every offset with an empty run, which ends before the character
//   at that offset; Orca builds the line it speaks from those runs and so
//   drops each value's last character.
// - A field with an accessible name of its own is read by that name alone,
//   without "labelled by" relations: Orca reads the first label of a field
//   instead of its name, so a field labelled by its caption and its unit
//   would be heard without the unit. Its labels still name it as the field
//   they label.

class QAccessibleInterface;

namespace kalvadur::toolkit {

class TEdit;

// A new description of the field, for Qt's accessibility to own.
QAccessibleInterface* describeEdit(TEdit* edit);

}  // namespace kalvadur::toolkit
