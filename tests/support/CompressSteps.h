// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// O K of the compression dialog for the core tests: its three steps in a
// row on the test's thread, as the dialog runs them (which packs on a
// thread of its own).
#include <functional>

#include "program/AppState.h"
#include "program/LogCompression.h"

namespace zvk::test {

struct CompressSteps {
  PackingCallbacks packing;          // heard on the packing's thread
  std::function<void()> recounting;  // the dialog shows its recount
};

inline CompressResult PressCompressOk(CompressRequest& request, AppState& state, UserInterface& ui,
                                      const CompressSteps& steps = {}) {
  const CompressPreparation prepared = PrepareCompression(request, state, ui);
  if (prepared.ended) return *prepared.ended;
  const PackingResult packed = PackLogs(prepared.packing, steps.packing);
  return FinishCompression(request, prepared, packed, state, ui, steps.recounting);
}

}  // namespace zvk::test
