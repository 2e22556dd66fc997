#pragma once
// The kinds of control the program's windows use, each with only the
// properties, events and user actions some window needs: one header a
// concern, all of them here.
//
// Rules that window logic relies on:
// - Setting a list index, a check box value or a current tab in code fires no
//   click; only the user's choosing (choose, toggle, selectTab) does.
// - Setting an editable combo box's text in code to an exact entry selects that
//   entry; any other text (a prompt) leaves no entry chosen (list index -1).
//   Text the user types or pastes into it chooses no entry.
// - A text box's maxLength stops typed and pasted text (typeText, setSelText,
//   userEdit) but not text set in code (setText).
// - Sorted lists insert in case-insensitive order, after equal entries.
// - A list index or item index out of range in code is failure 381.
#include "platform/forms/item_list.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/outline.h"
#include "platform/forms/simple_controls.h"
#include "platform/forms/text_box.h"
