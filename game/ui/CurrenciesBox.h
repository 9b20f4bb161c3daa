#pragma once
// The HUD's list of honey amounts, one line per grade in order of grade, each amount in the short
// view as every number on screen (a full amount outgrows its line). Entries are made when a grade first has honey and dropped when the grade leaves
// the bag (its amount reaches 0).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CurrencyUI;

class CurrenciesBox : public eng::Component {
  public:
    std::vector<eng::Ref<CurrencyUI>> currencyUIs;
    std::string currencyUITemplate = "CurrencyUI";

    void Update() override;
};
