#pragma once
// The start state the data-model, link and benchmark set-ups share: English texts, band
// variant 0 with its band texts and hyper bands, and the factory mode off.
#include "core/app_globals.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "factory_test/factory_gate.h"

namespace tq::test {

inline void ResetDataModelBasics() {
  gLanguage = 1;
  InitMessages();
  gBandType = 0;
  SetBandTexts(0);
  InitHyperBands();
  gTestDataOn = 0;
}

}  // namespace tq::test
