#include "app/link.h"

#include <string>

#include "app/settings.h"

namespace engcalc {

void Link::Bind(Binder& binder) {
  for (const ArticleLink& article : kArticles) {
    binder.Operation(article.action, [this, number = article.number] { Open(number); });
  }
}

namespace {

std::string ArticleAddress(int article) {
  std::string address(settings::ArticleSiteBase);
  address += "/";
  address += std::to_string(article);
  address += "?category=";
  address += settings::ArticleCategory;
  return address;
}

}  // namespace

void Link::Open(int article) { platform().OpenUrl(ArticleAddress(article)); }

}  // namespace engcalc
