// The menu's own tools besides search and recent screens: favourite screens kept on top, an
// index of the groups to jump to, Enter in the search box opening the first match, and the
// precision setting beside the number format. Each screen keeps exactly one menu button: the
// favourites stand above the groups as links, and each button's star is a toggle beside it.

export const FAVOURITES = "engcalc.favourites";  // screen names, in the order starred
const MAX_FAVOURITES = 24;

const navigates = (main) => [...main.querySelectorAll('button[data-role="navigate"][data-arg]')];

function make(tag, attributes = {}, text) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}

// The kept favourites: names of screens the menu has, each once (anything else kept is dropped).
export function favourites(storage, known) {
  const kept = storage.read(FAVOURITES, []);
  if (!Array.isArray(kept)) return [];
  return [...new Set(kept.filter((n) => typeof n === "string" && known.has(n)))].slice(0, MAX_FAVOURITES);
}

// A link that opens a screen as the menu's buttons do, replacing the history entry.
export function screenLink(attributes, name, text) {
  const a = make("a", { ...attributes, href: `#/${encodeURIComponent(name)}` }, text);
  a.addEventListener("click", (e) => {
    if (e.button !== 0 || e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
    e.preventDefault();
    location.replace(a.href);
  });
  return a;
}

// The favourites row (after `anchor`) and a star on each screen's button.
function decorateFavourites(main, storage, anchor) {
  const buttons = navigates(main);
  const titles = new Map(buttons.map((b) => [b.dataset.arg, b.textContent]));
  const row = make("nav", { class: "ev ev-favourites", "aria-label": "Favourite screens" });
  const fill = (names) => {
    row.replaceChildren(...names.map((name) => screenLink({ "data-favourite-link": "" }, name, titles.get(name))));
    row.hidden = names.length === 0;
    main.toggleAttribute("data-favourites", names.length > 0);
  };
  for (const b of buttons) {
    const name = b.dataset.arg;
    const tile = make("div", { class: "ev-tile" });
    b.before(tile);
    const star = make("button", { type: "button", class: "ev-star", "data-favourite": name, "aria-label": `Favourite: ${b.textContent}` });
    star.addEventListener("click", () => {
      const now = favourites(storage, titles);
      const next = now.includes(name) ? now.filter((n) => n !== name) : [...now, name];
      // Where storage is refused the star still shows for this visit.
      storage.write(FAVOURITES, next);
      mark(next);
      fill(next);
    });
    tile.append(b, star);
  }
  const mark = (names) => {
    for (const star of main.querySelectorAll("button[data-favourite]")) {
      star.setAttribute("aria-pressed", String(names.includes(star.dataset.favourite)));
    }
  };
  const names = favourites(storage, titles);
  mark(names);
  fill(names);
  anchor.after(row);
  return row;
}

// Buttons to each group's heading, after `anchor`.
function groupIndex(main, anchor) {
  const headings = [...main.querySelectorAll(":scope > h2")].filter((h) => {
    for (let e = h.nextElementSibling; e && e.tagName !== "H2"; e = e.nextElementSibling) {
      if (e.querySelector?.('button[data-role="navigate"]') || e.matches('button[data-role="navigate"]')) return true;
    }
    return false;
  });
  if (!headings.length) return anchor;
  const index = make("nav", { class: "ev ev-groups", "aria-label": "Groups of screens" });
  headings.forEach((h, i) => {
    h.id ||= `group-${i + 1}`;
    h.tabIndex = -1;
    const jump = make("button", { type: "button", class: "ev-jump", "data-group": h.id }, h.textContent);
    jump.addEventListener("click", () => {
      h.scrollIntoView({ block: "start" });
      h.focus({ preventScroll: true });
    });
    index.append(jump);
  });
  anchor.after(index);
  return index;
}

// Enter in the search box opens the first screen it leaves visible.
function openFirstMatch(main, box) {
  box.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" || e.isComposing) return;
    const first = navigates(main).find((b) => !b.hidden && !b.closest("[hidden]"));
    if (!first) return;
    e.preventDefault();
    first.click();
  });
}

// The precision setting: "standard" (the default) or "all".
export function precisionSetting(page) {
  const label = make("label", { class: "field" });
  const list = make("select", { "data-precision": "" });
  for (const [value, text] of [["standard", "Standard (rounded as usual)"], ["all", "All digits"]]) {
    list.append(make("option", { value }, text));
  }
  list.value = page.precisionChoice();
  list.addEventListener("change", () => page.setPrecision(list.value));
  label.append(make("span", { class: "caption" }, "Precision"), list);
  return label;
}

// The menu decorated: favourites and the group index under the recent screens, Enter in search.
export function decorateMenuExtras(main, page, { box, recent }) {
  const favouritesRow = decorateFavourites(main, page.storage, recent);
  groupIndex(main, favouritesRow);
  openFirstMatch(main, box);
}
