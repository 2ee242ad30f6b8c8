// The page's figure renderer (site/figures.js) on the figure texts the app writes: every sketch
// and a few computed figures are drawn on a bare page at phone widths, light and dark, and must
// show their shapes and labels inside the figure, at a legible size, without widening the page.
// The texts come from the native tool figure_dump, so what is drawn is what the C++ writes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, copyFileSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { root, site, startServer, launchBrowser, newPage } from "./support.mjs";

const dump = process.env.ENGCALC_FIGURE_DUMP || join(root, "build", "default", "tools", "figures", "figure_dump");
const siteSource = join(root, "platform", "web", "site");

// What each sketch must name on the drawing (the words its screen's inputs ask for).
const NAMES = {
  "air-cylinder": ["bore Ø", "rod Ø", "stroke", "supply pressure"],
  "hydraulic-cylinder": ["bore Ø", "rod Ø", "stroke", "working pressure"],
  bolt: ["bolt Ø d", "total load W", "n bolts share the load"],
  pipe: ["outside Ø D", "wall t", "pressure P"],
  spring: ["wire Ø d", "mean coil Ø D", "active coils n", "free height", "load F"],
  conveyor: ["drum Ø", "pitch Ø", "load mass", "motor", "reducer", "connection factor:", "load factor: where on"],
  "trajectory-all": ["peak", "range", "distance", "free fall", "distance (m)", "height (m)"],
  "trajectory-tall": ["launch", "distance"],
  "trajectory-oblique": ["peak", "range"],
  "ts-diagram": ["state", "4 MPa", "s (kJ/kg·K)", "T (°C)"],
};

const PAGE = `<!doctype html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="color-scheme" content="light dark">
<link rel="stylesheet" href="style.css"><link rel="stylesheet" href="figures.css">
<title>figures</title></head>
<body><div id="app"><main id="screen"></main></div>
<script type="module" src="harness.mjs"></script></body></html>`;

// The page's script: a file of its own, as the server's Content-Security-Policy allows no inline one.
// Each figure is drawn in the box its layout document gives (the built site's layouts.json).
const HARNESS = `import { drawFigure as draw } from "./figures.js";
const texts = await (await fetch("figures.json")).json();
const layouts = await (await fetch("layouts.json")).json();
const box = layouts.screens.flatMap((s) => s.layout.widgets).find((w) => w.kind === "figure").box;
const drawFigure = (svg, text) => draw(svg, text, box);
const main = document.getElementById("screen");
for (const [name, text] of Object.entries(texts)) {
  const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  svg.dataset.figure = name;
  main.append(svg);
  drawFigure(svg, text);
}
window.drawFigure = drawFigure;
window.__texts = texts;
document.body.dataset.ready = "1";
`;

let server, browser, dir, texts;

before(async () => {
  texts = JSON.parse(execFileSync(dump, { encoding: "utf8" }));
  dir = mkdtempSync(join(tmpdir(), "engcalc-figures-"));
  for (const f of ["figures.js", "figures.css", "style.css"]) copyFileSync(join(siteSource, f), join(dir, f));
  copyFileSync(join(site, "layouts.json"), join(dir, "layouts.json"));
  writeFileSync(join(dir, "figures.json"), JSON.stringify(texts));
  writeFileSync(join(dir, "index.html"), PAGE);
  writeFileSync(join(dir, "harness.mjs"), HARNESS);
  writeFileSync(join(dir, "favicon.ico"), "");  // the browser asks for it
  server = await startServer(dir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

async function open(width, colorScheme) {
  const context = await browser.newContext({ viewport: { width, height: 800 }, colorScheme, deviceScaleFactor: 2 });
  const page = await newPage(context);
  await page.goto(server.url);
  await page.locator("body[data-ready]").waitFor({ state: "attached" });
  return { context, page };
}

// Per figure: how many shapes, its labels, labels outside the svg, the smallest label in CSS px.
function measure(page) {
  return page.evaluate(() => [...document.querySelectorAll("svg[data-figure]")].map((svg) => {
    const box = svg.getBoundingClientRect();
    const labels = [...svg.querySelectorAll("text")];
    const outside = labels.filter((t) => {
      const r = t.getBoundingClientRect();
      return r.left < box.left - 0.5 || r.right > box.right + 0.5 || r.top < box.top - 0.5 || r.bottom > box.bottom + 0.5;
    }).map((t) => t.textContent);
    const scale = box.width / svg.viewBox.baseVal.width;
    const sizes = labels.map((t) => parseFloat(getComputedStyle(t).fontSize) * scale);
    return {
      name: svg.dataset.figure,
      hidden: svg.hasAttribute("hidden"),
      shapes: svg.querySelectorAll("polyline, polygon, rect:not(pattern rect), circle, line:not(pattern line)").length,
      labels: labels.map((t) => t.textContent),
      outside,
      smallest: Math.min(...sizes),
      width: box.width,
    };
  }));
}

for (const colorScheme of ["light", "dark"]) {
  for (const width of [320, 360]) {
    test(`every figure draws its shapes and labels, legibly and inside itself, at ${width} px ${colorScheme}`, async () => {
      const { context, page } = await open(width, colorScheme);
      try {
        const figures = await measure(page);
        assert.deepEqual(figures.map((f) => f.name), Object.keys(texts));
        for (const f of figures) {
          assert.equal(f.hidden, false, f.name);
          assert.ok(f.shapes >= 3, `${f.name}: ${f.shapes} shapes`);
          for (const word of NAMES[f.name] ?? []) assert.ok(f.labels.includes(word), `${f.name} lacks "${word}": ${f.labels}`);
          assert.deepEqual(f.outside, [], `${f.name}: labels outside the figure`);
          assert.ok(f.smallest >= 11, `${f.name}: a label of ${f.smallest.toFixed(2)} px`);
          assert.ok(f.width <= width, `${f.name}: ${f.width} px wide`);
        }
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
        assert.ok(overflow <= 0, `the page is ${overflow} px wider than the screen`);
        if (width === 320) {
          for (const name of Object.keys(texts)) {
            await page.locator(`svg[data-figure="${name}"]`).screenshot({ path: `/tmp/figures-${name}-${colorScheme}.png` });
          }
        }
        assert.deepEqual(page.problems, []);
      } finally {
        await context.close();
      }
    });
  }
}

test("the dark scheme draws in other colours than the light one", async () => {
  const colours = {};
  for (const colorScheme of ["light", "dark"]) {
    const { context, page } = await open(360, colorScheme);
    try {
      colours[colorScheme] = await page.evaluate(() => {
        const svg = document.querySelector('svg[data-figure="pipe"]');
        const style = (sel, prop) => getComputedStyle(svg.querySelector(sel))[prop];
        return [style(".fig-fill", "stroke"), style(".fig-fluid", "fill"), style(".fig-load", "stroke"),
                style(".fig-label", "fill"), style(".fig-hatch-bg", "fill")];
      });
    } finally {
      await context.close();
    }
  }
  for (let i = 0; i < colours.light.length; i++) assert.notEqual(colours.light[i], colours.dark[i], `colour ${i}`);
});

test("malformed lines are skipped, nothing throws, and an empty text hides the figure", async () => {
  const { context, page } = await open(360, "light");
  try {
    const result = await page.evaluate(() => {
      const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
      document.getElementById("screen").append(svg);
      const count = () => svg.querySelectorAll("rect:not(pattern rect), polyline, circle, text").length;
      const out = {};
      drawFigure(svg, [
        "view 100 50", "rect part 10 10 20 20", "rect part 10 10 20", "rect part 10 x 20 20", "circle", "line part 1 2 3",
        "line part 1 2 3 4 5", "dim 1 2 3", "point state 5 5", "text 50 25 a label", "bogus 1 2", "", "view -1 0",
        "rect part 1e999 1 1 1", "line load 0 0 NaN 1", "area fluid 0 0 10 0 10 10", "circle wobble 50 25 5",
      ].join("\n"));
      out.drawn = count();
      out.texts = [...svg.querySelectorAll("text")].map((t) => t.textContent);
      out.unknownClass = svg.querySelectorAll("circle.fig-part").length;
      drawFigure(svg, "");
      out.emptyHidden = svg.hasAttribute("hidden") && svg.childElementCount === 0;
      drawFigure(svg, "rect part 0 0 1 1");
      out.noViewHidden = svg.hasAttribute("hidden");
      for (const bad of [null, undefined, 42, {}, "plot 1 1 0 1\nline path 0 0 1 1", "view 10 10\n".repeat(1000)]) {
        drawFigure(svg, bad);
      }
      drawFigure(null, "view 1 1\nrect part 0 0 1 1");
      out.survived = true;
      return out;
    });
    // The good lines: a rect, a point's dot, a text, an area, the unknown class's circle.
    assert.deepEqual(result.texts, ["a label"]);
    assert.equal(result.drawn, 4);  // rect, point dot, circle, text (the area is a polygon)
    assert.equal(result.unknownClass, 1);
    assert.ok(result.emptyHidden);
    assert.ok(result.noViewHidden);
    assert.ok(result.survived);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
});

// A figure drawn again keeps the elements that fit and changes only what differs: whatever it
// showed before, it must end up exactly as the same text drawn on a new svg (its ids aside,
// which are each svg's own).
test("a figure drawn over another is the one drawn afresh", async () => {
  const { context, page } = await open(360, "light");
  try {
    const mismatches = await page.evaluate((names) => {
      const main = document.getElementById("screen");
      const svgOf = (name) => document.querySelector(`svg[data-figure="${name}"]`);
      const markup = (svg) => [svg.getAttribute("viewBox"), svg.hasAttribute("hidden"), svg.getAttribute("class"),
                               svg.innerHTML.replace(/fig-(hatch|clip)-\d+/g, "fig-$1-N")].join(" | ");
      const fresh = Object.fromEntries(names.map((n) => [n, markup(svgOf(n))]));
      const texts = Object.fromEntries(names.map((n) => [n, window.__texts[n]]));
      const wrong = [];
      const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
      main.append(svg);
      // Every figure after every other, and after itself; an empty text between some.
      for (const before of names) {
        for (const name of names) {
          drawFigure(svg, texts[before]);
          if (before === names[0]) drawFigure(svg, "");
          drawFigure(svg, texts[name]);
          if (markup(svg) !== fresh[name]) wrong.push(`${name} over ${before}`);
        }
      }
      svg.remove();
      return wrong;
    }, Object.keys(texts));
    assert.deepEqual(mismatches, []);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
});
