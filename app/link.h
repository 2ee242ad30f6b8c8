// Link: one operation per explanatory article, each opening it in the system browser. The
// address is ArticleSiteBase + "/" + article number + "?category=" + ArticleCategory.
#pragma once

#include <string_view>

#include "core/controller.h"

namespace engcalc {

// The articles: the operation a screen's article button names, and the article's number.
struct ArticleLink {
  std::string_view action;
  int number;
};
inline constexpr ArticleLink kArticles[] = {
    {"aircylinder", 13}, {"oilcylinder", 14}, {"bolt", 15}, {"spring", 16}, {"parabola", 17}, {"pipe", 18},
};

class Link final : public ScreenController {
 public:
  void Bind(Binder& binder) override;

 private:
  void Open(int article);
};

}  // namespace engcalc
