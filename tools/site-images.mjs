// Writes the web app's raster images into platform/web/site from its SVG icons and its pages,
// with headless Chromium (the same browser the tests drive):
//   icon-192.png, icon-512.png                    the icon (purpose "any")
//   icon-maskable-192.png, icon-maskable-512.png  the full-bleed icon (purpose "maskable")
//   apple-touch-icon.png                          180 px, full bleed (the system rounds it)
//   favicon.ico                                   16, 32 and 48 px PNG images in one icon file
//   screenshot-menu.png, screenshot-calculator.png   the manifest's screenshots (360 x 740)
//   node tools/site-images.mjs              (screenshots need the built site: make web)
//   node tools/site-images.mjs --icons      the icons alone
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { root, startServer, launchBrowser, openApp } from "../tests/web/support.mjs";

const site = join(root, "platform", "web", "site");

async function render(page, svgFile, size) {
  const svg = readFileSync(join(site, svgFile), "utf8").replace("<svg ", `<svg width="${size}" height="${size}" `);
  await page.setViewportSize({ width: size, height: size });
  await page.setContent(`<!doctype html><style>html,body{margin:0;background:transparent}svg{display:block}</style>${svg}`);
  return page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
}

// An .ico file holding PNG images (read by every browser that reads .ico at all).
function ico(images) {
  const header = Buffer.alloc(6 + 16 * images.length);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  let offset = header.length;
  images.forEach(({ size, png }, i) => {
    const at = 6 + 16 * i;
    header.writeUInt8(size >= 256 ? 0 : size, at);
    header.writeUInt8(size >= 256 ? 0 : size, at + 1);
    header.writeUInt16LE(1, at + 4);   // colour planes
    header.writeUInt16LE(32, at + 6);  // bits per pixel
    header.writeUInt32LE(png.length, at + 8);
    header.writeUInt32LE(offset, at + 12);
    offset += png.length;
  });
  return Buffer.concat([header, ...images.map((i) => i.png)]);
}

const browser = await launchBrowser();
try {
  const page = await (await browser.newContext({ deviceScaleFactor: 1 })).newPage();
  for (const size of [192, 512]) {
    writeFileSync(join(site, `icon-${size}.png`), await render(page, "icon.svg", size));
    writeFileSync(join(site, `icon-maskable-${size}.png`), await render(page, "icon-maskable.svg", size));
  }
  writeFileSync(join(site, "apple-touch-icon.png"), await render(page, "icon-maskable.svg", 180));
  const small = [];
  for (const size of [16, 32, 48]) small.push({ size, png: await render(page, "icon.svg", size) });
  writeFileSync(join(site, "favicon.ico"), ico(small));

  if (!process.argv.includes("--icons")) {
    const server = await startServer();
    try {
      const context = await browser.newContext({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, colorScheme: "light" });
      const shot = await context.newPage();
      await openApp(shot, server.url);
      await shot.waitForSelector("main[data-everyday]");
      writeFileSync(join(site, "screenshot-menu.png"), await shot.screenshot());
      await shot.goto(`${server.url}#/hydraulic-cylinder?IDInput=10&RDInput=5&PressInput=70&StrokeLengthInput=30&StrokePerMinInput=4&CylinderEfficiencyInput=0.9&PumpEfficiencyInput=0.85&press=CalculateValues`);
      await shot.waitForFunction(() => document.querySelector('[data-widget="ElectricMotorAnswer"]')?.textContent);
      await shot.evaluate(() => document.querySelector(".result").scrollIntoView({ block: "center" }));
      writeFileSync(join(site, "screenshot-calculator.png"), await shot.screenshot());
    } finally {
      server.stop();
    }
  }
} finally {
  await browser.close();
}
console.log(`wrote the images into ${site}`);
