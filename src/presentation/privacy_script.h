#pragma once

#include <string>

#include "engine/component.h"
#include "presentation/app_links.h"

// The privacy link: opens the privacy-policy page in the system's browser.
class privacyScript : public engine::Component {
 public:
  std::string_view typeName() const override { return "privacyScript"; }
  void describe(engine::Members& members) override;

  std::string privacyPolicyUrl{app_links::kPrivacyPolicyUrl};

  void OpenPrivacyPilcyLink();
};
