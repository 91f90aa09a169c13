// SPDX-License-Identifier: MIT
#pragma once
// While the program runs it holds a mark that its Windows installer and
// uninstaller look for, so that they ask the person to close it instead of
// failing to replace, or leaving behind, the files of a running copy. On
// Windows the mark is a mutex named KALVADUR_RUNNING_MUTEX in the global
// namespace, so that a copy running in another session counts too; Windows
// releases it when the process ends, however it ends. Elsewhere there is
// nothing to mark: a package manager replaces a running program's files.

namespace kalvadur::toolkit {

void markRunning();

}  // namespace kalvadur::toolkit
