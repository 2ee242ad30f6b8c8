// Draws a figure text (one command a line, written by the app's C++ figure builder) into an
// <svg>. Sketches (`view W H`, y downward) and plots (`plot XMIN XMAX YMIN YMAX`, y upward,
// with axes, round ticks and captions) are both drawn in one box (the layout document's `box`,
// from the app's FigureBox: width, a sketch's margin, a plot's height and the room around its
// plotted area), so labels keep one size on every figure; the svg scales to its container with its viewBox. Colours come from
// figures.css. A line that does not read as a known command is skipped; nothing here throws.
const NS = "http://www.w3.org/2000/svg";
let WIDTH = 0;              // the box of the figure being drawn (draw)
const ARROW = 7;            // arrowhead length
const CLASSES = new Set(["part", "fill", "fluid", "axis", "sat", "isobar", "path", "state", "peak", "range", "load"]);
// How many numbers each command takes after its class (if it has one), and whether a label follows.
const COMMANDS = {
  view: { n: 2 }, plot: { n: 4 }, xlabel: { label: true }, ylabel: { label: true },
  line: { cls: true, min: 4 }, area: { cls: true, min: 6 }, rect: { cls: true, n: 4 },
  circle: { cls: true, n: 3 }, dim: { n: 4, label: true }, point: { cls: true, n: 2, label: true },
  text: { n: 2, label: true },
};
const NUMBER = /^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?$/i;
let serial = 0;             // for ids of hatch patterns and clip paths, unique on the page
const ids = new WeakMap();  // svg -> the number of its hatch pattern's and clip path's ids

// One command from one line, or null.
function parseLine(line) {
  const words = line.split(" ");
  const spec = COMMANDS[words[0]];
  if (!spec) return null;
  const cmd = { name: words[0], cls: "part", nums: [], label: "" };
  let i = 1;
  if (spec.cls) {
    if (words.length < 2) return null;
    cmd.cls = CLASSES.has(words[1]) ? words[1] : "part";
    i = 2;
  }
  const count = spec.n ?? (spec.min ? words.length - i : 0);
  if (spec.min && (count < spec.min || count % 2)) return null;
  for (let k = 0; k < count; k++, i++) {
    const w = words[i];
    if (w === undefined || !NUMBER.test(w)) return null;
    const v = Number(w);
    if (!Number.isFinite(v)) return null;
    cmd.nums.push(v);
  }
  if (spec.label) cmd.label = words.slice(i).join(" ");
  else if (i !== words.length) return null;
  return cmd;
}

// A figure is drawn as a tree of the elements it is to have ({ name, attrs: [[name, value]…],
// text, children }), which is then laid over the svg's elements (patch): a figure drawn again
// with new numbers keeps the elements it had and changes only the attributes and texts that
// differ, so that a keystroke restyles and lays out only what moved.
function el(parent, name, attrs, cls) {
  const e = { name, attrs: [], text: null, children: [] };
  for (const k in attrs) e.attrs.push([k, typeof attrs[k] === "number" ? round(attrs[k]) : attrs[k]]);
  if (cls) e.attrs.push(["class", cls]);
  parent.children.push(e);
  return e;
}

function create(wanted) {
  const e = document.createElementNS(NS, wanted.name);
  for (const [k, v] of wanted.attrs) e.setAttribute(k, v);
  if (wanted.text !== null) e.textContent = wanted.text;
  for (const child of wanted.children) e.appendChild(create(child));
  return e;
}

// Whether `node` can become `wanted` by new values alone: the same element with the same
// attributes in the same order (so that it ends up as one drawn afresh would be).
function sameShape(node, wanted) {
  if (node.namespaceURI !== NS || node.localName !== wanted.name) return false;
  const attrs = node.attributes;
  if (attrs.length !== wanted.attrs.length) return false;
  for (let i = 0; i < attrs.length; i++) if (attrs[i].name !== wanted.attrs[i][0]) return false;
  return wanted.text !== null ? node.childElementCount === 0 : node.childNodes.length === node.childElementCount;
}

// Makes the children of `parent` the elements `wanted` describes, reusing those that fit.
function patch(parent, wanted) {
  let node = parent.firstChild;
  for (const w of wanted) {
    if (node && sameShape(node, w)) {
      const attrs = node.attributes;
      for (let i = 0; i < w.attrs.length; i++) if (attrs[i].value !== w.attrs[i][1]) node.setAttribute(w.attrs[i][0], w.attrs[i][1]);
      if (w.text !== null) {
        if (node.textContent !== w.text) node.textContent = w.text;
      } else {
        patch(node, w.children);
      }
      node = node.nextSibling;
    } else {
      const fresh = create(w);
      if (node) parent.replaceChild(fresh, node);
      else parent.appendChild(fresh);
      node = fresh.nextSibling;
    }
  }
  while (node) {
    const next = node.nextSibling;
    node.remove();
    node = next;
  }
}

const round = (v) => String(Math.round(v * 100) / 100);
const pts = (list) => list.map((p) => `${round(p[0])},${round(p[1])}`).join(" ");

// Labels drawn so far on the figure being drawn, as boxes estimated from their length (the
// font is not known before layout), so that a point's label can go where none is yet.
let taken = [];
const CHAR = 7, LINE = 14;
function extent(x, y, text, anchor) {
  const w = [...text].length * CHAR;
  const x0 = anchor === "start" ? x : anchor === "end" ? x - w : x - w / 2;
  return [x0, y - LINE / 2, x0 + w, y + LINE / 2];
}
const overlaps = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

function label(parent, x, y, text, anchor, cls = "fig-label") {
  if (!text) return;
  taken.push(extent(x, y, text, anchor));
  const t = el(parent, "text", { x, y, "text-anchor": anchor, "dominant-baseline": "central" }, cls);
  t.text = text;
}

// A point's label: above on the right, else above on the left, below, or beside, whichever is
// first inside the figure and clear of the labels already there.
function pointLabel(parent, x, y, text, width, height) {
  if (!text) return;
  const tries = [[6, -10, "start"], [-6, -10, "end"], [6, 12, "start"], [-6, 12, "end"], [9, 0, "start"], [-9, 0, "end"]];
  const inside = (b) => b[0] >= 0 && b[2] <= width && b[1] >= 0 && b[3] <= height;
  const fits = tries.find(([dx, dy, a]) => {
    const b = extent(x + dx, y + dy, text, a);
    return inside(b) && !taken.some((o) => overlaps(o, b));
  }) ?? tries.find(([dx, dy, a]) => inside(extent(x + dx, y + dy, text, a))) ?? tries[0];
  label(parent, x + fits[0], y + fits[1], text, fits[2]);
}

// A filled arrowhead with its tip at `tip`, pointing along (dx, dy).
function head(parent, tip, dx, dy, cls) {
  const len = Math.hypot(dx, dy) || 1;
  const ux = dx / len, uy = dy / len, w = ARROW * 0.38;
  const bx = tip[0] - ux * ARROW, by = tip[1] - uy * ARROW;
  el(parent, "polygon", { points: pts([tip, [bx - uy * w, by + ux * w], [bx + uy * w, by - ux * w]]) }, cls);
}

// Round tick values for [min, max], about `want` of them.
function ticks(min, max, want) {
  const raw = (max - min) / want;
  const mag = 10 ** Math.floor(Math.log10(raw));
  const norm = raw / mag;
  const step = (norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10) * mag;
  const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
  const out = [];
  for (let v = Math.ceil(min / step - 1e-9) * step; v <= max + step * 1e-9 && out.length < 20; v += step) {
    const text = v.toFixed(decimals);
    out.push({ v, text: /^-0(\.0*)?$/.test(text) ? text.slice(1) : text });
  }
  return out;
}

function hatch(number, defs) {
  const id = `fig-hatch-${number}`;
  const p = el(defs, "pattern", { id, width: 6, height: 6, patternUnits: "userSpaceOnUse", patternTransform: "rotate(45)" });
  el(p, "rect", { width: 6, height: 6 }, "fig-hatch-bg");
  el(p, "line", { x1: 0, y1: 0, x2: 0, y2: 6 }, "fig-hatch");
  return `url(#${id})`;
}

function draw(svg, text, frame) {
  taken = [];
  const cmds = text.split(/\r?\n/).map(parseLine).filter(Boolean);
  const view = cmds.find((c) => c.name === "view" && c.nums[0] > 0 && c.nums[1] > 0);
  const plot = cmds.find((c) => c.name === "plot" && c.nums[1] > c.nums[0] && c.nums[3] > c.nums[2]);
  const shapes = cmds.filter((c) => !["view", "plot", "xlabel", "ylabel"].includes(c.name));
  if ((!view && !plot) || !shapes.length || !(frame?.width > 0)) {
    svg.replaceChildren();
    svg.setAttribute("hidden", "");
    svg.removeAttribute("viewBox");
    return;
  }
  svg.removeAttribute("hidden");
  svg.classList.add("figure");
  WIDTH = frame.width;
  svg.dataset.width = WIDTH;
  let map, height, box;
  if (plot) {
    const [x0, x1, y0, y1] = plot.nums;
    height = frame.plotHeight;
    box = { l: frame.plotLeft, r: WIDTH - frame.plotRight, t: frame.plotTop, b: height - frame.plotBottom };
    const sx = (box.r - box.l) / (x1 - x0), sy = (box.b - box.t) / (y1 - y0);
    map = (x, y) => [box.l + (x - x0) * sx, box.b - (y - y0) * sy];
  } else {
    const pad = frame.margin;
    const s = (WIDTH - 2 * pad) / view.nums[0];
    height = view.nums[1] * s + 2 * pad;
    box = { l: 0, r: WIDTH, t: 0, b: height };
    map = (x, y) => [pad + x * s, pad + y * s];
  }
  svg.setAttribute("viewBox", `0 0 ${WIDTH} ${round(height)}`);
  // The ids stay the svg's own from one drawing to the next.
  if (!ids.has(svg)) ids.set(svg, [++serial, ++serial]);
  const [hatchId, clipId] = ids.get(svg);
  const root = { children: [] };
  const defs = el(root, "defs", {});
  let fill = null;
  const hatchFill = () => (fill ??= hatch(hatchId, defs));
  let shapesLayer = root;
  if (plot) {
    drawAxes(root, plot.nums, box, map, cmds);
    const id = `fig-clip-${clipId}`;
    const clip = el(defs, "clipPath", { id });
    el(clip, "rect", { x: box.l, y: box.t, width: box.r - box.l, height: box.b - box.t });
    shapesLayer = el(root, "g", { "clip-path": `url(#${id})` });
  }
  const labels = el(root, "g", {});  // labels above every shape
  const points = [];
  for (const c of shapes) {
    const cls = `fig-${c.cls}`;
    const n = c.nums;
    if (c.name === "line" || c.name === "area") {
      const list = [];
      for (let i = 0; i < n.length; i += 2) list.push(map(n[i], n[i + 1]));
      if (c.name === "area") {
        el(shapesLayer, "polygon", { points: pts(list), ...(c.cls === "fill" ? { fill: hatchFill() } : {}) }, cls);
      } else {
        el(shapesLayer, "polyline", { points: pts(list) }, cls);
        if (c.cls === "load") {
          const a = list[list.length - 2], b = list[list.length - 1];
          head(shapesLayer, b, b[0] - a[0], b[1] - a[1], "fig-load-head");
        }
      }
    } else if (c.name === "rect") {
      const a = map(n[0], n[1]), b = map(n[0] + n[2], n[1] + n[3]);
      el(shapesLayer, "rect", {
        x: Math.min(a[0], b[0]), y: Math.min(a[1], b[1]), width: Math.abs(b[0] - a[0]), height: Math.abs(b[1] - a[1]),
        ...(c.cls === "fill" ? { fill: hatchFill() } : {}),
      }, cls);
    } else if (c.name === "circle") {
      const a = map(n[0], n[1]), b = map(n[0] + n[2], n[1]);
      el(shapesLayer, "circle", { cx: a[0], cy: a[1], r: Math.abs(b[0] - a[0]), ...(c.cls === "fill" ? { fill: hatchFill() } : {}) }, cls);
    } else if (c.name === "dim") {
      drawDim(root, labels, map(n[0], n[1]), map(n[2], n[3]), c.label);
    } else if (c.name === "point") {
      const [x, y] = map(n[0], n[1]);
      el(root, "circle", { cx: x, cy: y, r: 3.5 }, `fig-dot ${cls}`);
      points.push([x, y, c.label]);
    } else if (c.name === "text") {
      const [x, y] = map(n[0], n[1]);
      label(labels, x, y, c.label, "middle");
    }
  }
  for (const [x, y, text] of points) pointLabel(labels, x, y, text, WIDTH, height);
  root.children.splice(root.children.indexOf(labels), 1);
  root.children.push(labels);
  patch(svg, root.children);
  svg.dataset.height = round(height);
  if (stylesIn) fit(svg);
}

// A dimension line with arrowheads at both ends (outside the ends when the line is too short
// for them) and its label beside the middle, on the left of the way from the first end to the
// second as drawn: left to right puts it above, top to bottom on the right.
function drawDim(parent, labels, a, b, text) {
  const dx = b[0] - a[0], dy = b[1] - a[1], len = Math.hypot(dx, dy);
  if (len < 1) return;
  const ux = dx / len, uy = dy / len;
  if (len >= 2.6 * ARROW) {
    el(parent, "line", { x1: a[0], y1: a[1], x2: b[0], y2: b[1] }, "fig-dim");
    head(parent, a, -dx, -dy, "fig-dim-head");
    head(parent, b, dx, dy, "fig-dim-head");
  } else {
    const out = ARROW + 6;
    el(parent, "line", { x1: a[0] - ux * out, y1: a[1] - uy * out, x2: b[0] + ux * out, y2: b[1] + uy * out }, "fig-dim");
    head(parent, a, dx, dy, "fig-dim-head");
    head(parent, b, -dx, -dy, "fig-dim-head");
  }
  const nx = uy, ny = -ux;  // the left-hand normal in y-down coordinates
  const mx = (a[0] + b[0]) / 2, my = (a[1] + b[1]) / 2;
  const side = Math.abs(nx) > 0.5;
  const anchor = side ? (nx > 0 ? "start" : "end") : "middle";
  label(labels, mx + nx * (side ? 6 : 10), my + ny * (side ? 6 : 10), text, anchor);
}

function drawAxes(parent, [x0, x1, y0, y1], box, map, cmds) {
  const g = el(parent, "g", {});
  for (const t of ticks(x0, x1, 4)) {
    const [x] = map(t.v, y0);
    el(g, "line", { x1: x, y1: box.t, x2: x, y2: box.b }, "fig-grid");
    el(g, "line", { x1: x, y1: box.b, x2: x, y2: box.b + 4 }, "fig-axis");
    label(g, x, box.b + 12, t.text, "middle", "fig-tick");
  }
  for (const t of ticks(y0, y1, 4)) {
    const [, y] = map(x0, t.v);
    el(g, "line", { x1: box.l, y1: y, x2: box.r, y2: y }, "fig-grid");
    el(g, "line", { x1: box.l - 4, y1: y, x2: box.l, y2: y }, "fig-axis");
    label(g, box.l - 6, y, t.text, "end", "fig-tick");
  }
  el(g, "polyline", { points: pts([[box.l, box.t], [box.l, box.b], [box.r, box.b]]) }, "fig-axis");
  const caption = (name) => cmds.find((c) => c.name === name)?.label ?? "";
  label(g, (box.l + box.r) / 2, box.b + 29, caption("xlabel"), "middle", "fig-label fig-caption");
  label(g, 4, box.t - 14, caption("ylabel"), "start", "fig-label fig-caption");
}

// Widens the viewBox where a label reaches past it, so nothing is cut off.
function fit(svg) {
  const height = Number(svg.dataset.height);
  WIDTH = Number(svg.dataset.width);
  svg.setAttribute("viewBox", `0 0 ${WIDTH} ${round(height)}`);
  let b;
  try {
    b = svg.getBBox();
  } catch {
    return;
  }
  if (!b || (!b.width && !b.height)) return;
  const x0 = Math.min(0, b.x - 1), y0 = Math.min(0, b.y - 1);
  const x1 = Math.max(WIDTH, b.x + b.width + 1), y1 = Math.max(height, b.y + b.height + 1);
  if (x0 < 0 || y0 < 0 || x1 > WIDTH || y1 > height) {
    svg.setAttribute("viewBox", `${round(x0)} ${round(y0)} ${round(x1 - x0)} ${round(y1 - y0)}`);
  }
}

let styled = false;
let stylesIn = false;  // label sizes come with the styles: a figure is fitted only once they are in
// The figure styles, linked once, the first time a figure is drawn.
function linkStyles() {
  if (styled) return;
  styled = true;
  try {
    const href = new URL("figures.css", import.meta.url).href;
    if ([...document.querySelectorAll('link[rel="stylesheet"]')].some((l) => l.href === href)) {
      stylesIn = true;
      return;
    }
    const link = document.createElement("link");
    link.rel = "stylesheet";
    link.href = href;
    // The figures drawn before they arrived are fitted then (never to labels of another size,
    // which would widen a figure for a moment and move what is below it).
    const fitAll = () => {
      stylesIn = true;
      document.querySelectorAll("svg.figure:not([hidden])").forEach(fit);
    };
    link.addEventListener("load", fitAll);
    link.addEventListener("error", fitAll);
    document.head.appendChild(link);
  } catch {
    // without its styles a figure still draws, in the browser's default colours
  }
}

// `box`: the layout document's box for the figure; without it nothing is drawn.
export function drawFigure(svg, text, box) {
  try {
    linkStyles();
    draw(svg, typeof text === "string" ? text : "", box);
  } catch {
    try {
      while (svg.firstChild) svg.firstChild.remove();
      svg.setAttribute("hidden", "");
    } catch {
      // not an element: nothing to draw into
    }
  }
}

// A plot and a sketch with every command, drawn into an svg outside the page: the browser
// compiles a script's functions when they are first called, which would otherwise fall on the
// first figure a keystroke draws.
const SAMPLES = [
  "plot 0 10 0 400\nxlabel s\nylabel T\narea fill 0 0 5 370 10 0\nline sat 0 0 5 370 10 0\n" +
    "line isobar 1 50 9 350\npoint state 5 200 T\ntext 2 100 p",
  "view 200 100\nrect part 10 10 50 30\ncircle part 100 50 20\nline part 0 0 200 100\n" +
    "area fluid 0 0 10 0 10 10\ndim 10 80 60 80 50 mm\ntext 100 90 F",
];

// Links the figure styles and draws the samples in `box` (a layout document's figure box), so
// that the first figure on the page is drawn at the price of the next ones.
export function prepareFigures(box) {
  linkStyles();
  const svg = document.createElementNS(NS, "svg");
  for (const text of SAMPLES) drawFigure(svg, text, box);
}
