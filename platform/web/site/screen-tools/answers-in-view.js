// The answers a screen is mostly for (its layout marks their rows: .result[data-main]) kept in view: a
// compact copy of them under the title that stays at the top of the view while the fields and
// the other answers scroll beneath it, also with an on-screen keyboard up. The answers' own rows
// stay where the layout puts them, and stay what copies and links read; the copy here is for the
// eye only (a screen reader reads the rows themselves).

const MARK = "ev-answers";

// "Enthalpy of the liquid (sensible heat)" as "Enthalpy of the liquid": the words before a note.
function shortCaption(text) {
  return text.replace(/\s*\(.*$/, "").trim();
}

function captionOf(output) {
  const caption = output.closest(".result")?.querySelector(".caption");
  return caption ? shortCaption(caption.textContent) : output.dataset.widget;
}

// The text an answer shows, with the unit set beside it.
function shownText(output) {
  const unit = [...(output.closest(".value")?.querySelectorAll(":scope > .unit") ?? [])].map((u) => u.textContent.trim()).join(" ");
  const text = output.textContent.trim();
  return text === "" ? "" : unit ? `${text} ${unit}` : text;
}

function summaryOf(main) {
  const outputs = [...main.querySelectorAll(".result[data-main] output[data-widget]")];
  if (!outputs.length) return null;
  const bar = document.createElement("div");
  bar.className = `ev ${MARK}`;
  bar.setAttribute("aria-hidden", "true");
  const items = outputs.map((output) => {
    const item = document.createElement("div");
    item.className = "ev-answer";
    item.dataset.answer = output.dataset.widget;
    const caption = document.createElement("span");
    caption.className = "ev-answer-caption";
    caption.textContent = captionOf(output);
    const value = document.createElement("span");
    value.className = "ev-answer-value";
    const number = document.createTextNode("");
    const unit = document.createElement("span");
    unit.className = "ev-answer-unit";
    value.append(number);
    item.append(caption, value);
    bar.append(item);
    return { output, value, number, unit, shown: null };
  });
  // The number in bold, its unit after it in the caption's size; an answer whose text has not
  // changed is left as it is (most updates change a few of them, or none), and one that has
  // changes only its texts, in the same nodes.
  const update = () => {
    for (const item of items) {
      const { output, value, number, unit } = item;
      const text = shownText(output);
      if (text === item.shown) continue;
      item.shown = text;
      const space = text.indexOf(" ");
      const split = space > 0 && /\d/.test(text[space - 1]);
      number.data = split ? text.slice(0, space) : text || "–";
      if (split) {
        unit.textContent = text.slice(space);
        if (!unit.isConnected) value.append(unit);
      } else if (unit.isConnected) {
        unit.remove();
      }
      value.toggleAttribute("data-empty", text === "");
    }
  };
  update();
  return { bar, update };
}

// A field being edited where the view is short (an on-screen keyboard up) is brought into view
// below the summary (its scroll margin is the summary's height: screen-tools.css).
function keepEditedInView(main) {
  const field = document.activeElement;
  if (!(field instanceof HTMLInputElement) || !main.contains(field) || !main.querySelector(`:scope > .${MARK}`)) return;
  const box = field.getBoundingClientRect();
  const bar = main.querySelector(`:scope > .${MARK}`).getBoundingClientRect();
  const height = window.visualViewport ? window.visualViewport.height : window.innerHeight;
  if (box.top < bar.bottom || box.bottom > height) field.closest(".field")?.scrollIntoView({ block: "nearest" });
}

// The summary of the screen shown: screen() when a screen has been drawn puts it under the
// title of a screen with main answers, update() when texts were written keeps it current.
export function answersInView(main) {
  let current = null;
  const keep = () => keepEditedInView(main);
  window.visualViewport?.addEventListener("resize", keep);
  window.addEventListener("resize", keep);
  document.addEventListener("focusin", () => setTimeout(keep, 0));
  return {
    screen() {
      main.querySelector(`:scope > .${MARK}`)?.remove();
      current = summaryOf(main);
      if (!current) return;
      const heading = main.querySelector(":scope > h1");
      if (heading) heading.after(current.bar);
      else main.prepend(current.bar);
    },
    update() {
      current?.update();
    },
  };
}

// With an on-screen keyboard up, the field typed into goes to the top, so that what follows
// it (the next fields, the calculate button, the first answers) shows beneath.
export function keepFieldInView(main) {
  const field = document.activeElement;
  if (!(field instanceof HTMLInputElement) || !field.matches("[data-widget]") || main.hasAttribute("data-live")) return;
  const height = window.visualViewport ? window.visualViewport.height : window.innerHeight;
  if (height < 560) field.closest(".field")?.scrollIntoView({ block: "start" });
}
