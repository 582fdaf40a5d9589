#!/usr/bin/env node
// The web game in headless Chromium (Debian's), on a phone's viewport with touch, tapped where
// the game draws things (window.farkle.locate). Usage: browser_tests.js SITE_DIR [SHOTS_DIR]
'use strict';

const assert = require('node:assert/strict');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test, after, before } = require('node:test');
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = path.resolve(process.argv[3] || path.join(site, '..', 'browser-test-shots'));
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };
const settleLimit = 20000;
// A throw that farkles (faces 1 2 2 3 3 5 are the values 2 3 3 4 4 6), and one with three ones.
const farkleThrow = '1 2 2 3 3 5';
const threeOnes = '0 0 0 1 2 3';
const rounds = 10;

let server = null;
let address = null;
let browser = null;

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath,
      [path.join(__dirname, '..', '..', 'tools', 'serve_web.js'), site, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    child.stdout.on('data', (chunk) => {
      const found = /http:\/\/\S+/.exec(String(chunk));
      if (found) resolve({ child, url: found[0] });
    });
    child.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  ({ child: server, url: address } = await startServer());
  // Chromium's sandbox cannot start as root.
  const asRoot = process.getuid && process.getuid() === 0;
  browser = await chromium.launch({ executablePath: chromiumPath(),
    args: asRoot ? ['--no-sandbox'] : [] });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

async function openGame(context, query = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(address + query);
  return page;
}

async function located(page, target) {
  const handle = await page.waitForFunction((name) => window.farkle.locate(name), target,
    { timeout: settleLimit });
  return handle.jsonValue();
}

async function tapAt(page, box) {
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// The match asks for full-screen adverts now and then; a player closes them.
async function closeAdverts(page) {
  for (let close = await page.evaluate(() => window.farkle.locateAdvertClose()); close;
    close = await page.evaluate(() => window.farkle.locateAdvertClose())) {
    await tapAt(page, close);
  }
}

// A finger's tap at the middle of where the game draws the object.
async function tap(page, target) {
  await closeAdverts(page);
  await tapAt(page, await located(page, target));
}

async function settle(page) {
  await page.waitForFunction(() => window.farkle.idle(), null, { timeout: settleLimit });
}

async function labelText(page, target) {
  return page.evaluate((name) => window.farkle.text(name), target);
}

// The colour of canvas pixels at points given as fractions of the picture, from a PNG data URL.
async function coloursIn(page, picture, points) {
  return page.evaluate(async ({ url, at }) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return at.map(([x, y]) => Array.from(
      context.getImageData(Math.floor(x * image.width), Math.floor(y * image.height), 1, 1).data));
  }, { url: picture, at: points });
}

async function screenshot(page, name) {
  const picture = await page.screenshot({ path: path.join(shots, name) });
  return 'data:image/png;base64,' + picture.toString('base64');
}

const isGreenFelt = ([r, g, b]) => g > r + 40 && g > b + 20;

test('the splash shows first, then the main menu', async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => { window.farkle = { keepFirstFrame: true }; });
  const page = await openGame(context);
  await page.waitForFunction(() => window.farkle.firstFrame !== null, null,
    { timeout: settleLimit });
  const splash = await page.evaluate(() => window.farkle.firstFrame);
  fs.writeFileSync(path.join(shots, 'splash.png'), Buffer.from(splash.split(',')[1], 'base64'));
  // The felt fills the screen, with the red title banner across it a little above the middle
  // (a tall phone spreads the splash as it does the menus).
  const [corner, title] = await coloursIn(page, splash, [[0.05, 0.9], [0.2, 0.44]]);
  assert.ok(isGreenFelt(corner), `felt at the bottom corner, not ${corner}`);
  assert.ok(title[0] > 100 && title[0] > 2 * title[1], `the red title banner, not ${title}`);

  const button = await located(page, 'SinglePlayerSelection');
  const menu = await screenshot(page, 'main-menu.png');
  const [centre] = await coloursIn(page, menu, [[(button.x + 10) / 390, (button.y + 10) / 844]]);
  const [r, g, b] = centre;
  assert.ok(r > g && g > b && r > 150, `an orange mode button, not ${centre}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// As a browser with site data switched off answers any use of its storage.
test('with storage switched off the game plays, says so on the page and takes a typed name', async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('storage is off', 'SecurityError'); },
    });
  });
  const page = await openGame(context);
  await tap(page, 'SinglePlayerSelection');
  await located(page, 'StartGameSingleMode');
  await settle(page);
  assert.equal(await labelText(page, 'UI_Controller.Player1Total_CoinsChipsCount_Text'), '500');
  const notice = await page.evaluate(() => document.getElementById('farkle-notice').textContent);
  assert.match(notice, /keeps no data for this page/);

  // A name typed into the tapped name field, through the page's hidden field that brings up a
  // phone's keyboard.
  await tap(page, 'SetPlayer1_NameValue_OnValueType');
  // Space and the digits are keys of the game too, yet in a name they are letters.
  await page.keyboard.type('ANNA 2');
  await settle(page);
  assert.equal(await labelText(page, 'UI_Controller.InputNameText_Player1'), 'ANNA 2');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Round one throws three ones, sets them aside and banks 1000; every later round farkles, so the
// match is lost against its goal of 3000 and the stake of 5 is gone from the purse of 500.
test('a single-player match played with taps, its wallet kept across a reload and offline',
  async () => {
    const faces = [threeOnes, ...Array(rounds - 1).fill(farkleThrow)].join(' ');
    const context = await browser.newContext(phone);
    const page = await openGame(context, `?seed=1&dice=${encodeURIComponent(faces)}`);
    await tap(page, 'SinglePlayerSelection');
    await tap(page, 'StartGameSingleMode');
    await located(page, 'FarkleDustBinController');
    await settle(page);
    await tap(page, 'FarkleDustBinController');
    await settle(page);
    for (const die of ['Die0', 'Die1', 'Die2']) await tap(page, die);
    await screenshot(page, 'match.png');
    await tap(page, 'CollectPoint');
    await settle(page);
    for (let round = 2; round <= rounds; ++round) {
      await tap(page, 'FarkleDustBinController');
      await settle(page);
    }
    await located(page, 'UI_Controller.GameOverDialoge_SP');
    await closeAdverts(page);
    await settle(page);
    await screenshot(page, 'game-over.png');
    assert.equal(await labelText(page, 'UI_Controller.TotalChipstext'), '495');
    const stored = await page.evaluate(() => localStorage.getItem('farkle-settings'));
    assert.match(stored, /"ChipsValueSignleMode_Key":\["int","495"\]/);

    // The wallet is read back from the browser's storage on the bet screen.
    const purse = 'UI_Controller.Player1Total_CoinsChipsCount_Text';
    await page.reload();
    await tap(page, 'SinglePlayerSelection');
    await located(page, 'StartGameSingleMode');
    await settle(page);
    assert.equal(await labelText(page, purse), '495');

    // With the server gone, the stored copy of the page plays.
    await page.evaluate(() => navigator.serviceWorker.ready);
    server.kill();
    server = null;
    await context.setOffline(true);
    await page.reload();
    await tap(page, 'SinglePlayerSelection');
    await tap(page, 'StartGameSingleMode');
    await located(page, 'FarkleDustBinController');
    await settle(page);
    await tap(page, 'FarkleDustBinController');
    await settle(page);
    assert.ok(await located(page, 'Die0'), 'thrown dice on the table');
    assert.equal(await labelText(page, 'GameManager.BetText'), '5');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
