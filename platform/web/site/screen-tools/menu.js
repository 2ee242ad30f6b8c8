// The menu's tools: search by caption, unit or option (search-index.json, built from the
// layouts, read on the first focus), recent screens, the number format and precision settings,
// and the favourites and group index (menu-extras.js).
import { make } from "./dom.js";
import { decorateMenuExtras, precisionSetting, screenLink } from "./menu-extras.js";

let searchIndex = null;   // screen name -> folded captions, units and options
let searchIndexAsked = false;

function screenButtons(main) {
  return [...main.querySelectorAll('button[data-role="navigate"][data-arg]')];
}

function filterMenu(main, page, query) {
  const wanted = page.fold(query);
  let shown = 0;
  for (const b of screenButtons(main)) {
    const text = `${page.fold(b.textContent)}\n${(searchIndex && searchIndex[b.dataset.arg]) || ""}`;
    b.hidden = wanted !== "" && !text.includes(wanted);
    const star = b.nextElementSibling?.matches("button[data-favourite]") ? b.nextElementSibling : null;
    if (star) star.hidden = b.hidden;
    if (!b.hidden) shown += 1;
  }
  // A group heading stands while one of its screens does.
  for (const h of main.querySelectorAll(":scope > h2")) {
    let any = false;
    for (let e = h.nextElementSibling; e && e.tagName !== "H2"; e = e.nextElementSibling) {
      if (e.matches('button[data-role="navigate"]') && !e.hidden) any = true;
    }
    h.hidden = !any;
  }
  const none = main.querySelector(".ev-none");
  if (none) none.hidden = shown > 0;
}

function loadSearchIndex(main, page) {
  if (searchIndexAsked) return;
  searchIndexAsked = true;
  fetch(new URL("search-index.json", import.meta.url))
    .then((answer) => (answer.ok ? answer.json() : null))
    .then((index) => {
      if (!index || typeof index !== "object") return;
      searchIndex = index;
      const box = main.querySelector("input[data-search]");
      if (box) filterMenu(main, page, box.value);
    })
    .catch((error) => {
      // Searched by the titles alone meanwhile; the next focus asks again.
      console.info("engcalc: the search index could not be read", error);
      searchIndexAsked = false;
    });
}

export function decorateMenu(main, page, store) {
  const heading = main.querySelector("h1");
  const buttons = screenButtons(main);
  if (!heading || !buttons.length) return;

  const search = make("div", { class: "ev ev-search", role: "search" });
  const box = make("input", {
    type: "search", "data-search": "", "aria-label": "Find a screen by name or unit",
    placeholder: "Find a screen or unit (psi, °F…)", autocomplete: "off", spellcheck: "false",
    enterkeyhint: "search",
  });
  box.addEventListener("focus", () => loadSearchIndex(main, page));
  box.addEventListener("input", () => filterMenu(main, page, box.value));
  // Escape clears the box; it is not the app's back key here.
  box.addEventListener("keydown", (e) => { if (e.key === "Escape") e.stopPropagation(); });
  search.append(box);

  const recent = make("nav", { class: "ev ev-recent", "aria-label": "Recent screens" });
  const byName = new Map(buttons.map((b) => [b.dataset.arg, b.textContent]));
  const names = store.recent().filter((n) => byName.has(n));
  // Like the menu's buttons, a recent screen replaces the history entry instead of adding one.
  for (const name of names) recent.append(screenLink({ "data-recent": "" }, name, byName.get(name)));
  if (!names.length) recent.append(make("span", { class: "ev-placeholder" }, "Screens you open will stand here."));
  heading.after(search, recent);

  const none = make("p", { class: "ev ev-none note", role: "status" }, "No screen matches.");
  none.hidden = true;
  buttons[buttons.length - 1].after(none);

  const settings = make("div", { class: "ev ev-settings" });
  const label = make("label", { class: "field" });
  const list = make("select", { "data-format": "" });
  for (const [value, text] of [["auto", "Follow the phone's language"], ["en", "1,234.5"], ["de", "1.234,5"]]) {
    list.append(make("option", { value }, text));
  }
  list.value = page.formatChoice();
  list.addEventListener("change", () => {
    // Where storage is refused it holds for the session only.
    page.chooseFormat(list.value);
    document.dispatchEvent(new CustomEvent("engcalc:format", { detail: { format: list.value } }));
  });
  label.append(make("span", { class: "caption" }, "Number format"), list);
  settings.append(label, precisionSetting(page));
  main.append(settings);
  // Said once, where the settings are: what needs storage is missing, not broken.
  if (!store.keepRecent(store.recent())) {
    main.append(make("p", { class: "ev ev-unkept note", role: "note" },
      "This browser does not let the page keep anything, so inputs, history and recent screens are not kept."));
  }
  decorateMenuExtras(main, page, { box, recent });
}
