#include "core/preset.h"

#include "core/number_rules.h"

namespace engcalc {

void ApplyPreset(const PresetList& list, const Dropdown& selected, float& value, InputField& input,
                 const NumberFormat& format) {
  if (selected.value == list.customIndex) {
    value = ParseNumber(input.text, format);
    return;
  }
  for (const PresetOption& option : list.presets) {
    if (option.index == selected.value) {
      value = option.value;
      input.text = LocalizedStoredText(option.text, format);
      return;
    }
  }
}

}  // namespace engcalc
