// The renderer: a screen's elements from its layout document (layout_document.h). The build
// runs this same file under Node to write the menu's markup into index.html
// (tools/build-site.mjs, with a DOM of strings), so the functions it calls there (buildScreen,
// documentKey) touch no page state outside the kinds the menu holds.

// A widget's layout entry with every field: the document leaves out empty ones. `custom` is an
// option's index, -1 for none. A widget with `shownWith` is shown only while that drop-down's
// index is one of the bits of `shownFor` (an input that one mode of the screen reads); a
// figure's `box` is what it is drawn in (figures.js). A new field: one line here and one in
// layout_document.cpp.
const ENTRY = { kind: "", role: "", name: "", caption: "", action: "", argument: "", unit: "", suffix: "", target: "",
                custom: -1, heading: false, main: false, shownWith: "", shownFor: 0, options: [], box: null };

// A document's widgets with every field, or null when it has another shape.
function readScreen(document) {
  if (!document || typeof document.name !== "string" || !Array.isArray(document.widgets)) return null;
  return { ...document, widgets: document.widgets.map((w) => ({ ...ENTRY, ...w })) };
}

// A document from the packed form the build writes into the page's script (SCREENS): its fields
// but the name and widgets, and each widget's fields as values in ENTRY's order, null for one the
// document leaves out (tools/build-site.mjs checks that this gives each document back as it was).
function unpackLayout(name, [head, widgets]) {
  const fields = Object.keys(ENTRY);
  return {
    name,
    ...head,
    widgets: widgets.map((values) => {
      const widget = {};
      values.forEach((value, i) => {
        if (value !== null) widget[fields[i]] = value;
      });
      return widget;
    }),
  };
}

// Whether two documents describe the same screen.
function sameScreen(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

// A short key of a document (FNV-1a of its JSON), which the build writes beside the markup it
// renders, so that the page takes those elements over only when they are its own document's.
function documentKey(document) {
  const text = JSON.stringify(document);
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193);
  return (hash >>> 0).toString(16);
}

// A text as the menu's search compares it: compatibility decomposition, accents and case
// dropped, blanks as one. The build folds the search index with it (tools/build-site.mjs), the
// screen tools fold the query.
function fold(text) {
  return text.normalize("NFKD").replace(/\p{M}/gu, "").toLowerCase().replace(/\s+/g, " ").trim();
}

let nextId = 0;
function uniqueId(prefix) {
  nextId += 1;
  return `${prefix}-${nextId}`;
}

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// A label's text is the app's exactly; a fixed unit it ends in ("4945.5kg") is set apart in an
// element of its own, so that the text content stays the app's text.
function showLabel(output, text) {
  const suffix = suffixes.get(output);
  if (suffix && text.length > suffix.length && text.endsWith(suffix)) {
    output.replaceChildren(text.slice(0, -suffix.length), element("span", "unit", suffix));
  } else {
    output.textContent = text;
  }
}

// ---- Figures ---------------------------------------------------------------------------------
// Drawn by ./figures.js, loaded only once a screen has one. A text that arrives before the
// module is drawn when it comes; without the module a figure stays empty and hidden.
const figureTexts = new WeakMap();
const figureBoxes = new WeakMap();
const figureModule = { loaded: null, loading: null };

function loadFigures() {
  if (!state.modules.has("figures")) return;
  figureModule.loading ||= import("./figures.js").then((module) => {
    figureModule.loaded = module;
    const figures = screenElement.querySelectorAll("svg[data-figure]");
    for (const svg of figures) drawFigure(svg, figureTexts.get(svg) || "");
    const box = [...figures].map((svg) => figureBoxes.get(svg)).find(Boolean);
    if (box) whenIdle(() => module.prepareFigures(box));
  }, (error) => console.info("engcalc: the figures could not be loaded; they stay hidden", error));
}

// Once figures.js is in, a figure is drawn in the next animation frame, with its last text: a
// figure is drawn (and measured, which lays the page out) once a frame however many texts it
// was given, and not in the event that changed it, whose answers the frame lays out anyway.
const figuresDue = new Map();  // svg -> the text it is to be drawn with
let figureFrame = 0;

function drawFigure(svg, text) {
  figureTexts.set(svg, text);
  figuresDue.delete(svg);
  if (!text) {
    svg.replaceChildren();
    svg.setAttribute("hidden", "");
    return;
  }
  if (!figureModule.loaded) {
    reserveFigure(svg, text);
    return;
  }
  figuresDue.set(svg, text);
  figureFrame ||= requestAnimationFrame(drawDueFigures);
}

function drawDueFigures() {
  figureFrame = 0;
  for (const [svg, text] of figuresDue) {
    svg.removeAttribute("hidden");
    figureModule.loaded.drawFigure(svg, text, figureBoxes.get(svg));
  }
  figuresDue.clear();
}

// Until figures.js has come, a figure takes the box it will be drawn in, so that nothing moves
// when it is: as high as its `view W H` scaled into the box's width within its margins, or a
// plot's height.
function reserveFigure(svg, text) {
  const box = figureBoxes.get(svg);
  if (!box) return;
  const view = /^view (\S+) (\S+)$/m.exec(text);
  const width = view ? Number(view[1]) : 0;
  const height = view ? Number(view[2]) * ((box.width - 2 * box.margin) / width) + 2 * box.margin
    : /^plot /m.test(text) ? box.plotHeight : 0;
  if (!(height > 0 && height < 3000)) return;
  svg.setAttribute("viewBox", `0 0 ${box.width} ${Math.round(height * 100) / 100}`);
  svg.removeAttribute("hidden");
}

// ---- Arranging -------------------------------------------------------------------------------
// Widgets that belong together by the layout's own data are drawn together, the layout's order
// kept in the DOM: a preset drop-down and the field it fills form one group, captioned with
// which fills which; a label whose text is the unit of another row stands beside that row's
// number or field; a field read in the unit a drop-down chooses names that unit after its
// caption. The units that follow a drop-down are returned, for showModes.
function arrange(entries) {
  const byName = new Map(entries.filter((e) => e.name).map((e) => [e.name, e]));
  const units = [];
  for (const entry of entries) {
    const target = entry.target ? byName.get(entry.target) : null;
    if (!target || target === entry) continue;
    if (entry.kind === "dropdown" && target.kind === "input") groupPreset(entry, target);
    else if (entry.kind === "label" && (target.kind === "label" || target.kind === "input")) placeUnit(entry, target);
    else if (entry.kind === "input" && target.kind === "dropdown" && entry.options.length) units.push(captionUnit(entry, target));
  }
  return units;
}

// " (bar g)" after a field's caption, outside it (the caption's own text stays the layout's).
function captionUnit(field, list) {
  const unit = element("span", "caption-unit", ` (${field.options[0]})`);
  field.node.querySelector(".caption").after(unit);
  return { unit, list: list.name, units: field.options };
}

function groupPreset(list, field) {
  const adjacent = list.node.nextElementSibling === field.node || field.node.nextElementSibling === list.node;
  const custom = list.custom >= 0 ? list.widget.options[list.custom]?.textContent : "";
  list.widget.before(element("span", "via", adjacent ? "Fills the field below." : `Fills “${field.caption}”.`));
  const from = adjacent ? "the list above" : `“${list.caption}”`;
  field.widget.before(element("span", "via",
    custom ? `Set from ${from}; to type your own, choose “${custom}”.` : `Set from ${from}.`));
  if (!adjacent) return;
  // The list stands first (by style), the field it fills under it; the DOM keeps layout order.
  const group = element("div", "preset");
  group.setAttribute("role", "group");
  group.setAttribute("aria-label", list.caption);
  const first = list.node.nextElementSibling === field.node ? list.node : field.node;
  first.before(group);
  group.append(first, first === list.node ? field.node : list.node);
  list.node.classList.add("preset-list");
}

function placeUnit(unit, target) {
  const output = unit.widget;
  output.classList.add("unit");
  output.removeAttribute("aria-labelledby");  // its caption goes with its row
  unit.node.remove();
  if (target.kind === "label") {
    target.node.querySelector(".value").append(output);
  } else {
    const entry = element("span", "entry");
    target.widget.replaceWith(entry);
    entry.append(target.widget, output);
  }
}

function topBack(back) {
  const link = element("a", "top-back", back.caption);
  link.href = `#/${back.argument}`;
  link.addEventListener("click", (e) => {
    if (e.button !== 0 || e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
    e.preventDefault();
    back.widget.click();
  });
  return link;
}

// ---- Builders --------------------------------------------------------------------------------
// One builder per widget kind, given the widget's index, its layout entry and the screen being
// built; each returns { node, widget }: the node goes into the screen, the widget is what the
// app writes to (null for a caption).
const builders = {
  input(index, layout) {
    const node = element("label", "field");
    node.append(element("span", "caption", layout.caption));
    const widget = element("input");
    widget.type = "text";
    widget.inputMode = "decimal";
    widget.autocomplete = "off";
    widget.spellcheck = false;
    widget.setAttribute("autocapitalize", "off");
    widget.setAttribute("enterkeyhint", "next");
    const hint = element("span", "hint");
    hint.id = uniqueId("hint");
    hint.hidden = true;
    widget.setAttribute("aria-describedby", hint.id);
    hints.set(widget, hint);
    widget.addEventListener("input", () => {
      state.rewritten.add(widget);  // marked before the page's other modules hear of the edit
      edit(index, widget.value);
    });
    node.append(widget, hint);
    return { node, widget };
  },

  label(index, layout) {
    const node = element("div", "result");
    const captionNode = element("span", "caption", layout.caption);
    captionNode.id = uniqueId("caption");
    const value = element("span", "value");
    const widget = element("output");
    widget.setAttribute("aria-labelledby", captionNode.id);
    if (layout.main) node.dataset.main = "";  // one of the answers the screen is mostly for
    if (layout.suffix) suffixes.set(widget, layout.suffix);
    if (layout.suffix || layout.unit) units.set(widget, layout.suffix || layout.unit);
    value.append(widget);
    if (layout.unit) value.append(element("span", "unit", layout.unit));
    node.append(captionNode, value);
    return { node, widget };
  },

  dropdown(index, layout) {
    const node = element("label", "field");
    node.append(element("span", "caption", layout.caption));
    const widget = element("select");
    for (const option of layout.options) widget.append(element("option", null, option));
    widget.addEventListener("change", () => {
      showModes();
      select(index, widget.selectedIndex);
    });
    node.append(widget);
    return { node, widget };
  },

  button(index, layout) {
    const widget = element("button", null, layout.caption);
    widget.type = "button";
    widget.dataset.action = layout.action;
    if (layout.argument) widget.dataset.arg = layout.argument;
    if (layout.role) widget.dataset.role = layout.role;
    widget.addEventListener("click", () => press(index));
    return { node: widget, widget };
  },

  caption(index, layout, built) {
    if (!layout.heading) return { node: element("p", "note", layout.caption), widget: null };
    const node = element(built.headings++ === 0 ? "h1" : "h2", null, layout.caption);
    return { node, widget: null };
  },

  // A picture; its text comes as a label's does (the layout's own text until then).
  figure(index, layout, built) {
    const widget = document.createElementNS("http://www.w3.org/2000/svg", "svg");
    widget.dataset.figure = layout.name;
    widget.setAttribute("role", "img");
    widget.setAttribute("aria-label", layout.caption);
    widget.setAttribute("hidden", "");
    if (layout.box) figureBoxes.set(widget, layout.box);
    built.figures.push([widget, layout.argument]);
    return { node: widget, widget };
  },
};

// Builds a screen's elements from its document (read by readScreen), arranged: { fragment,
// widgets (by layout index), figures, entries (each drawn widget's layout entry with its node
// and element), modal (the nodes shown for some modes only, and the units that follow a
// drop-down) }. A screen with a way back to the menu gets it also at its top: a link that
// presses that same button, so it does what the button and the back key do.
function buildScreen(screen) {
  const built = { fragment: document.createDocumentFragment(), widgets: [], figures: [], entries: [], modal: [], headings: 0 };
  screen.widgets.forEach((layout, index) => {
    const build = Object.hasOwn(builders, layout.kind) ? builders[layout.kind] : null;
    // A kind this page does not know is left out; its index stays taken.
    const { node, widget } = build ? build(index, layout, built) : {};
    if (widget && layout.name && layout.kind !== "figure") widget.dataset.widget = layout.name;
    built.widgets.push(widget || null);
    if (node) {
      built.fragment.append(node);
      if (widget) built.entries.push({ ...layout, node, widget });
    }
  });
  const back = built.entries.find((e) => e.kind === "button" && e.role === "back");
  if (back) built.fragment.prepend(topBack(back));
  const units = arrange(built.entries);
  built.modal = built.entries.filter((e) => e.shownWith).map((e) => ({ node: e.node, list: e.shownWith, bits: e.shownFor }));
  built.modal.push(...units);
  return built;
}

// What follows the current screen's drop-downs: the widgets that one mode of it uses, each
// shown while its drop-down is on one of those modes, and the units named after captions.
function showModes() {
  for (const { node, unit, units, list, bits } of state.modal) {
    const index = screenElement.querySelector(`select[data-widget="${CSS.escape(list)}"]`)?.selectedIndex ?? -1;
    if (unit) unit.textContent = index >= 0 && index < units.length ? ` (${units[index]})` : "";
    else node.hidden = index >= 0 && index < 32 && !((bits >>> index) & 1);
  }
}
