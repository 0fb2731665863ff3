// The player of the puzzles on this page. Each puzzle's clues come in a JSON
// element beside its board (entries from a line's outer end to the field:
// length, or length * 16 + colour in a colour puzzle; 0 is a hidden
// number); the page never holds the picture, so a solution is any picture
// that satisfies every clue.
(function () {
    "use strict";

    var CROSS = 255; // a cell the reader marked as staying empty
    var PAD = 2; // room for the bold frame around the drawing
    var MIN_CELL = 8;
    var MAX_CELL = 64;
    var texts = JSON.parse(document.getElementById("vek2-texts").textContent);
    var boards = [];
    var activeBoard = null;

    function fill(pattern, value) {
        return pattern.replace(/%(?:1\$)?[ds]/, String(value));
    }

    function clock(seconds) {
        var two = function (n) {
            return (n < 10 ? "0" : "") + n;
        };
        var h = Math.floor(seconds / 3600);
        var m = Math.floor(seconds / 60) % 60;
        return (h > 0 ? h + ":" + two(m) : two(m)) + ":" + two(seconds % 60);
    }

    function isLight(hex) {
        var v = parseInt(hex.slice(1), 16);
        return ((v >> 16) & 255) + ((v >> 8) & 255) + (v & 255) >= 384;
    }

    // One clue line, as the check and the drawing read it.
    function Line(entries, mono, mixed) {
        var n = entries.length;
        this.count = n;
        this.mixed = mixed;
        this.lengths = new Int32Array(n); // 0: hidden
        this.colours = new Uint8Array(n);
        for (var k = 0; k < n; k++) {
            this.lengths[k] = mono ? entries[k] : entries[k] >> 4;
            this.colours[k] = mono ? 1 : entries[k] & 15;
        }
    }

    // Whether the cells first, first + step, ... (length of them) satisfy
    // the line: the runs of one colour in order with the clue's lengths, a
    // hidden number taking any length; an unordered line compares its
    // lengths in any order. A cross counts as an empty cell.
    Line.prototype.satisfiedBy = function (cells, first, step, length) {
        var i = 0;
        var k = 0;
        var runs = this.mixed ? [] : null;
        while (i < length) {
            var v = cells[first + i * step];
            if (v === 0 || v === CROSS) {
                i++;
                continue;
            }
            var j = i + 1;
            if (runs) {
                while (j < length && cells[first + j * step] !== 0 &&
                       cells[first + j * step] !== CROSS)
                    j++;
                runs.push(j - i);
            } else {
                while (j < length && cells[first + j * step] === v)
                    j++;
                if (k >= this.count || this.colours[k] !== v ||
                    (this.lengths[k] !== 0 && this.lengths[k] !== j - i))
                    return false;
                k++;
            }
            i = j;
        }
        if (!runs)
            return k === this.count;
        if (runs.length !== this.count)
            return false;
        var left = {};
        runs.forEach(function (r) {
            left[r] = (left[r] || 0) + 1;
        });
        for (k = 0; k < this.count; k++) {
            var len = this.lengths[k];
            if (len === 0)
                continue;
            if (!left[len])
                return false;
            left[len]--;
        }
        return true;
    };

    function element(tag, className, parent) {
        var e = document.createElement(tag);
        if (className)
            e.className = className;
        if (parent)
            parent.appendChild(e);
        return e;
    }

    function button(parent, label, title, action) {
        var b = element("button", null, parent);
        b.type = "button";
        b.textContent = label;
        if (title)
            b.title = title;
        b.addEventListener("click", action);
        return b;
    }

    function Board(place, data) {
        var self = this;
        var W = data.width;
        var H = data.height;
        this.width = W;
        this.height = H;
        this.mono = data.mono;
        this.palette = data.palette;
        this.mixedColour = data.mixedColour;
        var mixedColumns = {};
        var mixedRows = {};
        data.mixedColumns.forEach(function (i) {
            mixedColumns[i] = true;
        });
        data.mixedRows.forEach(function (i) {
            mixedRows[i] = true;
        });
        this.columns = data.columns.map(function (e, i) {
            return new Line(e, data.mono, !!mixedColumns[i]);
        });
        this.rows = data.rows.map(function (e, i) {
            return new Line(e, data.mono, !!mixedRows[i]);
        });
        var most = function (lines) {
            return lines.reduce(function (m, l) {
                return Math.max(m, l.count);
            }, 0);
        };
        this.dx = most(this.rows);
        this.dy = most(this.columns);
        this.cells = new Uint8Array(W * H);
        // Lines that the picture satisfies; an empty field satisfies the
        // empty lines alone.
        this.columnDone = new Uint8Array(W);
        this.rowDone = new Uint8Array(H);
        this.wrong = 0;
        this.columns.forEach(function (l, i) {
            self.columnDone[i] = l.count === 0 ? 1 : 0;
            self.wrong += 1 - self.columnDone[i];
        });
        this.rows.forEach(function (l, i) {
            self.rowDone[i] = l.count === 0 ? 1 : 0;
            self.wrong += 1 - self.rowDone[i];
        });
        this.dirtyColumns = [];
        this.dirtyRows = [];
        this.columnDirty = new Uint8Array(W);
        this.rowDirty = new Uint8Array(H);
        this.history = [];
        this.stroke = null;
        this.pan = null;
        this.tool = data.tools.length > 0 ? data.tools[0] : 1;
        this.started = null;
        this.solved = false;
        this.timerId = null;
        this.pending = false;

        var tools = element("div", "tools", place);
        this.toolButtons = [];
        if (data.tools.length > 1)
            data.tools.forEach(function (colour) {
                var b = button(tools, "", fill(texts.colour, colour), function () {
                    self.choose(colour);
                });
                b.className = "swatch";
                b.style.background = data.palette[colour];
                b.dataset.tool = colour;
                self.toolButtons.push(b);
            });
        var cross = button(tools, "\u2715 " + texts.cross, null, function () {
            self.choose(self.tool === CROSS ? self.lastColour : CROSS);
        });
        cross.dataset.tool = CROSS;
        cross.className = "cross";
        this.toolButtons.push(cross);
        this.lastColour = this.tool;
        button(tools, "\u21b6 " + texts.undo, null, function () {
            self.undo();
        }).className = "undo";
        button(tools, texts.check, null, function () {
            self.check();
        }).className = "check";
        button(tools, "\u2212", texts.zoomOut, function () {
            self.zoom(-4);
        }).className = "zoom-out";
        button(tools, "+", texts.zoomIn, function () {
            self.zoom(4);
        }).className = "zoom-in";
        this.timer = element("span", "timer", tools);
        this.timer.textContent = fill(texts.time, clock(0));
        this.status = element("span", "status", tools);
        this.status.setAttribute("role", "status");
        this.status.setAttribute("aria-live", "polite");
        this.choose(this.tool);

        this.board = element("div", "board", place);
        this.sizer = element("div", "sizer", this.board);
        this.canvas = element("canvas", null, this.sizer);
        this.context = this.canvas.getContext("2d");
        var across = Math.floor((place.clientWidth - 2 * PAD) / (this.dx + W));
        var down = Math.floor((window.innerHeight * 0.8 - 2 * PAD) / (this.dy + H));
        this.cell = Math.max(14, Math.min(32, across, down));
        this.layout();

        var canvas = this.canvas;
        canvas.addEventListener("pointerdown", function (e) {
            self.press(e);
        });
        canvas.addEventListener("pointermove", function (e) {
            self.move(e);
        });
        canvas.addEventListener("pointerup", function (e) {
            self.release(e, true);
        });
        canvas.addEventListener("pointercancel", function (e) {
            self.release(e, false);
        });
        // A capture lost without a release (the window lost focus) ends the
        // stroke as it stands.
        canvas.addEventListener("lostpointercapture", function (e) {
            self.release(e, true);
        });
        canvas.addEventListener("contextmenu", function (e) {
            e.preventDefault();
        });
        this.board.addEventListener("scroll", function () {
            self.schedule();
        });
    }

    Board.prototype.choose = function (tool) {
        this.tool = tool;
        if (tool !== CROSS)
            this.lastColour = tool;
        this.toolButtons.forEach(function (b) {
            b.setAttribute("aria-pressed", Number(b.dataset.tool) === tool ? "true" : "false");
        });
    };

    Board.prototype.layout = function () {
        var c = this.cell;
        this.fullWidth = 2 * PAD + (this.dx + this.width) * c;
        this.fullHeight = 2 * PAD + (this.dy + this.height) * c;
        this.sizer.style.width = this.fullWidth + "px";
        this.sizer.style.height = this.fullHeight + "px";
        // Only the part in view is drawn, so a field of any size costs the
        // same to paint.
        this.viewWidth = Math.max(1, Math.min(this.fullWidth, this.board.clientWidth));
        this.viewHeight = Math.max(1, Math.min(this.fullHeight, this.board.clientHeight));
        var ratio = window.devicePixelRatio || 1;
        this.canvas.style.width = this.viewWidth + "px";
        this.canvas.style.height = this.viewHeight + "px";
        this.canvas.width = Math.round(this.viewWidth * ratio);
        this.canvas.height = Math.round(this.viewHeight * ratio);
        this.ratio = ratio;
        this.schedule();
    };

    Board.prototype.zoom = function (step) {
        var c = Math.max(MIN_CELL, Math.min(MAX_CELL, this.cell + step));
        if (c === this.cell)
            return;
        this.cell = c;
        this.layout();
    };

    Board.prototype.schedule = function () {
        var self = this;
        if (this.pending)
            return;
        this.pending = true;
        window.requestAnimationFrame(function () {
            self.draw();
        });
    };

    // How far the clue areas are moved to stay in view while the field
    // scrolls under them, as frozen panes: each by the scroll across it, as
    // long as it takes at most half of the view.
    Board.prototype.pinned = function () {
        var c = this.cell;
        return {
            x: this.dx * c <= this.viewWidth / 2 ? this.board.scrollLeft : 0,
            y: this.dy * c <= this.viewHeight / 2 ? this.board.scrollTop : 0
        };
    };

    Board.prototype.draw = function () {
        this.pending = false;
        var c = this.cell;
        var W = this.width;
        var H = this.height;
        var dx = this.dx;
        var dy = this.dy;
        var ctx = this.context;
        var sx = this.board.scrollLeft;
        var sy = this.board.scrollTop;
        var vw = this.viewWidth;
        var vh = this.viewHeight;
        var pin = this.pinned();
        // The clue areas where they are drawn, and the field's first cell.
        var rowLeft = PAD + pin.x;
        var columnTop = PAD + pin.y;
        var fieldLeft = PAD + dx * c;
        var fieldTop = PAD + dy * c;
        var paneRight = rowLeft + dx * c;
        var paneBottom = columnTop + dy * c;
        ctx.setTransform(this.ratio, 0, 0, this.ratio, -sx * this.ratio, -sy * this.ratio);
        ctx.fillStyle = "#ffffff";
        ctx.fillRect(sx, sy, vw, vh);
        // The field cells in view.
        var x0 = Math.max(0, Math.floor((sx - fieldLeft) / c));
        var x1 = Math.max(x0, Math.min(W, Math.ceil((sx + vw - fieldLeft) / c)));
        var y0 = Math.max(0, Math.floor((sy - fieldTop) / c));
        var y1 = Math.max(y0, Math.min(H, Math.ceil((sy + vh - fieldTop) / c)));
        // The clue positions in view (all of a pinned area).
        var kx0 = pin.x ? 0 : Math.max(0, Math.floor((sx - PAD) / c));
        var kx1 = pin.x ? dx : Math.min(dx, Math.ceil((sx + vw - PAD) / c));
        var ky0 = pin.y ? 0 : Math.max(0, Math.floor((sy - PAD) / c));
        var ky1 = pin.y ? dy : Math.min(dy, Math.ceil((sy + vh - PAD) / c));
        var x, y, k, X, Y;

        var crosses = [];
        for (y = y0; y < y1; y++)
            for (x = x0; x < x1; x++) {
                var v = this.cells[x + W * y];
                if (v === 0)
                    continue;
                X = fieldLeft + x * c;
                Y = fieldTop + y * c;
                if (v === CROSS) {
                    crosses.push(X, Y);
                } else {
                    ctx.fillStyle = this.palette[v];
                    ctx.fillRect(X, Y, c, c);
                }
            }
        if (crosses.length > 0) {
            ctx.strokeStyle = "#707070";
            ctx.lineWidth = Math.max(1, c / 12);
            ctx.beginPath();
            for (k = 0; k < crosses.length; k += 2) {
                X = crosses[k];
                Y = crosses[k + 1];
                ctx.moveTo(X + c * 0.28, Y + c * 0.28);
                ctx.lineTo(X + c * 0.72, Y + c * 0.72);
                ctx.moveTo(X + c * 0.72, Y + c * 0.28);
                ctx.lineTo(X + c * 0.28, Y + c * 0.72);
            }
            ctx.stroke();
        }

        // The clue areas over whatever of the field scrolled under them.
        ctx.fillStyle = "#ffffff";
        if (pin.x)
            ctx.fillRect(rowLeft - PAD, sy, dx * c + PAD, vh);
        if (pin.y)
            ctx.fillRect(sx, columnTop - PAD, vw, dy * c + PAD);
        ctx.textAlign = "center";
        ctx.textBaseline = "middle";
        this.font = "";
        // The clues of lines that scrolled under the other area stay hidden.
        ctx.save();
        ctx.beginPath();
        ctx.rect(pin.x ? paneRight : sx, sy, vw, vh);
        ctx.clip();
        for (x = x0; x < x1; x++)
            for (k = ky0; k < ky1; k++)
                this.drawClue(this.columns[x], this.columns[x].count - dy + k,
                              this.columnDone[x], fieldLeft + x * c, columnTop + k * c);
        ctx.restore();
        ctx.save();
        ctx.beginPath();
        ctx.rect(sx, pin.y ? paneBottom : sy, vw, vh);
        ctx.clip();
        for (y = y0; y < y1; y++)
            for (k = kx0; k < kx1; k++)
                this.drawClue(this.rows[y], this.rows[y].count - dx + k, this.rowDone[y],
                              rowLeft + k * c, fieldTop + y * c);
        ctx.restore();

        // The grid: the frame and every tenth line bold, every fifth
        // medium; the lines of the field run on through the clues beside it.
        ctx.fillStyle = "#404040";
        var weight = function (i, last) {
            return i === 0 || i === last || i % 10 === 0 ? 3 : i % 5 === 0 ? 2 : 1;
        };
        var bottom = fieldTop + H * c;
        var right = fieldLeft + W * c;
        for (x = x0; x <= Math.min(W, x1); x++) {
            X = fieldLeft + x * c;
            if (pin.x && X < paneRight)
                continue;
            var w = weight(x, W);
            ctx.fillRect(X - Math.floor(w / 2), columnTop, w, bottom - columnTop);
        }
        for (k = kx0; k < kx1; k++)
            ctx.fillRect(rowLeft + k * c, paneBottom, 1, bottom - paneBottom);
        for (y = y0; y <= Math.min(H, y1); y++) {
            Y = fieldTop + y * c;
            if (pin.y && Y < paneBottom)
                continue;
            var h = weight(y, H);
            ctx.fillRect(rowLeft, Y - Math.floor(h / 2), right - rowLeft, h);
        }
        for (k = ky0; k < ky1; k++)
            ctx.fillRect(paneRight, columnTop + k * c, right - paneRight, 1);
        // A pinned area ends in a bold line, as the field's edge does.
        if (pin.x)
            ctx.fillRect(paneRight - 1, columnTop, 3, bottom - columnTop);
        if (pin.y)
            ctx.fillRect(rowLeft, paneBottom - 1, right - rowLeft, 3);
        if (pin.x && pin.y) {
            ctx.fillStyle = "#ffffff";
            ctx.fillRect(rowLeft - PAD, columnTop - PAD, dx * c + PAD - 1, dy * c + PAD - 1);
        }
    };

    // Entry `index` of the line (from its outer end) in the clue cell at
    // (X, Y); greyed out once the line is satisfied.
    Board.prototype.drawClue = function (line, index, done, X, Y) {
        if (index < 0)
            return;
        var ctx = this.context;
        var c = this.cell;
        var colour = line.mixed ? -1 : line.colours[index];
        var background = colour < 0 ? this.mixedColour : this.palette[colour];
        // A black-and-white puzzle shows black numbers on white.
        if (this.mono && colour === 1)
            background = "#ffffff";
        ctx.globalAlpha = done ? 0.3 : 1;
        if (background !== "#ffffff") {
            ctx.fillStyle = background;
            ctx.fillRect(X, Y, c, c);
        }
        var text = line.lengths[index] === 0 ? "*" : String(line.lengths[index]);
        var size = Math.round(c * 0.6 * (text.length > 2 ? 2 / text.length : 1));
        var font = "bold " + size + "px sans-serif";
        if (font !== this.font) {
            ctx.font = font;
            this.font = font;
        }
        ctx.fillStyle = isLight(background) ? "#000000" : "#ffffff";
        ctx.fillText(text, X + c / 2, Y + c / 2 + 1);
        ctx.globalAlpha = 1;
    };

    // The field cell under the pointer; outside the field nothing, or with
    // `clamp` the nearest cell.
    Board.prototype.cellAt = function (e, clamp) {
        var rect = this.canvas.getBoundingClientRect();
        var c = this.cell;
        var pin = this.pinned();
        var X = e.clientX - rect.left + this.board.scrollLeft;
        var Y = e.clientY - rect.top + this.board.scrollTop;
        var x = Math.floor((X - PAD) / c) - this.dx;
        var y = Math.floor((Y - PAD) / c) - this.dy;
        // The pinned clues cover the cells under them.
        if (!clamp && (X < PAD + pin.x + this.dx * c || Y < PAD + pin.y + this.dy * c))
            return null;
        if (clamp) {
            x = Math.max(0, Math.min(this.width - 1, x));
            y = Math.max(0, Math.min(this.height - 1, y));
        } else if (x < 0 || y < 0 || x >= this.width || y >= this.height) {
            return null;
        }
        return {x: x, y: y};
    };

    // A stroke starts at a cell and runs along its row or column, the way
    // the pointer first leaves it. It changes the cells that are as the
    // first one was: to the tool's colour or cross, or back to empty when
    // the first cell already held it.
    Board.prototype.press = function (e) {
        if (this.stroke || this.pan || (e.button !== 0 && e.button !== 2))
            return;
        var cell = this.cellAt(e, false);
        if (!cell) {
            this.startPan(e);
            return;
        }
        e.preventDefault();
        activeBoard = this;
        var tool = e.button === 2 ? CROSS : this.tool;
        var from = this.cells[cell.x + this.width * cell.y];
        this.stroke = {
            pointer: e.pointerId,
            x: cell.x,
            y: cell.y,
            from: from,
            to: from === tool ? 0 : tool,
            axis: 0,
            low: 0,
            high: -1,
            old: new Map()
        };
        this.canvas.setPointerCapture(e.pointerId);
        this.startClock();
        this.strokeTo(cell.x, cell.y);
    };

    // A drag that starts beside the field (on the clues) moves the view of
    // a field larger than the window, with a finger as with the mouse.
    Board.prototype.startPan = function (e) {
        e.preventDefault();
        this.pan = {
            pointer: e.pointerId,
            x: e.clientX,
            y: e.clientY,
            left: this.board.scrollLeft,
            top: this.board.scrollTop
        };
        this.canvas.setPointerCapture(e.pointerId);
    };

    Board.prototype.move = function (e) {
        var pan = this.pan;
        if (pan && e.pointerId === pan.pointer) {
            this.board.scrollLeft = pan.left - (e.clientX - pan.x);
            this.board.scrollTop = pan.top - (e.clientY - pan.y);
            return;
        }
        if (!this.stroke || e.pointerId !== this.stroke.pointer)
            return;
        var cell = this.cellAt(e, true);
        this.strokeTo(cell.x, cell.y);
    };

    Board.prototype.release = function (e, keep) {
        if (this.pan && e.pointerId === this.pan.pointer) {
            this.pan = null;
            return;
        }
        var st = this.stroke;
        if (!st || e.pointerId !== st.pointer)
            return;
        if (!keep)
            this.strokeTo(st.x, st.y, true);
        this.stroke = null;
        if (st.old.size > 0) {
            var indices = new Int32Array(st.old.size);
            var values = new Uint8Array(st.old.size);
            var n = 0;
            st.old.forEach(function (value, index) {
                indices[n] = index;
                values[n] = value;
                n++;
            });
            this.history.push({indices: indices, values: values});
        }
        this.changed();
    };

    Board.prototype.strokeTo = function (x, y, none) {
        var st = this.stroke;
        var W = this.width;
        if (!st.axis && (x !== st.x || y !== st.y))
            st.axis = Math.abs(x - st.x) >= Math.abs(y - st.y) ? 1 : 2;
        var d = st.axis === 1 ? x - st.x : st.axis === 2 ? y - st.y : 0;
        var low = none ? 0 : Math.min(0, d);
        var high = none ? -1 : Math.max(0, d);
        var at = function (k) {
            return st.axis === 2 ? st.x + W * (st.y + k) : st.x + k + W * st.y;
        };
        var k, i;
        for (k = st.low; k <= st.high; k++)
            if (k < low || k > high) {
                i = at(k);
                if (st.old.has(i)) {
                    this.cells[i] = st.old.get(i);
                    st.old.delete(i);
                    this.touch(i);
                }
            }
        for (k = low; k <= high; k++)
            if (k < st.low || k > st.high) {
                i = at(k);
                if (this.cells[i] === st.from && st.from !== st.to) {
                    st.old.set(i, this.cells[i]);
                    this.cells[i] = st.to;
                    this.touch(i);
                }
            }
        st.low = low;
        st.high = high;
        this.recheck();
        this.schedule();
    };

    Board.prototype.touch = function (i) {
        var x = i % this.width;
        var y = (i - x) / this.width;
        if (!this.columnDirty[x]) {
            this.columnDirty[x] = 1;
            this.dirtyColumns.push(x);
        }
        if (!this.rowDirty[y]) {
            this.rowDirty[y] = 1;
            this.dirtyRows.push(y);
        }
    };

    // Checks again the lines whose cells changed since the last look.
    Board.prototype.recheck = function () {
        var self = this;
        var W = this.width;
        this.dirtyColumns.forEach(function (x) {
            self.columnDirty[x] = 0;
            var ok = self.columns[x].satisfiedBy(self.cells, x, W, self.height) ? 1 : 0;
            self.wrong += self.columnDone[x] - ok;
            self.columnDone[x] = ok;
        });
        this.dirtyRows.forEach(function (y) {
            self.rowDirty[y] = 0;
            var ok = self.rows[y].satisfiedBy(self.cells, W * y, 1, W) ? 1 : 0;
            self.wrong += self.rowDone[y] - ok;
            self.rowDone[y] = ok;
        });
        this.dirtyColumns = [];
        this.dirtyRows = [];
    };

    Board.prototype.undo = function () {
        if (this.stroke || this.history.length === 0)
            return;
        var step = this.history.pop();
        for (var n = 0; n < step.indices.length; n++) {
            this.cells[step.indices[n]] = step.values[n];
            this.touch(step.indices[n]);
        }
        this.recheck();
        this.schedule();
        this.changed();
    };

    Board.prototype.changed = function () {
        if (this.wrong === 0) {
            if (!this.solved) {
                this.solved = true;
                this.stopClock();
            }
            this.say(texts.solved, true);
        } else {
            this.say("", false);
        }
    };

    Board.prototype.check = function () {
        this.recheck();
        if (this.wrong === 0)
            this.changed();
        else
            this.say(fill(texts.notSolved, this.wrong), false);
    };

    Board.prototype.say = function (text, solved) {
        this.status.textContent = text;
        this.status.className = solved ? "status solved" : "status";
    };

    Board.prototype.startClock = function () {
        var self = this;
        if (this.started !== null || this.solved)
            return;
        this.started = Date.now();
        this.timerId = window.setInterval(function () {
            self.showTime();
        }, 1000);
    };

    Board.prototype.showTime = function () {
        var seconds = Math.floor((Date.now() - this.started) / 1000);
        this.timer.textContent = fill(texts.time, clock(seconds));
    };

    Board.prototype.stopClock = function () {
        if (this.started === null)
            return;
        window.clearInterval(this.timerId);
        this.showTime();
    };

    // Where the middle of field cell (x, y) is in the window, for a test
    // that plays the page with real pointer events; a negative x or y is a
    // clue position beside the field, where it is drawn.
    Board.prototype.cellCentre = function (x, y) {
        var rect = this.canvas.getBoundingClientRect();
        var c = this.cell;
        var pin = this.pinned();
        return {
            x: rect.left - this.board.scrollLeft + PAD + (x < 0 ? pin.x : 0) +
                   (this.dx + x + 0.5) * c,
            y: rect.top - this.board.scrollTop + PAD + (y < 0 ? pin.y : 0) +
                   (this.dy + y + 0.5) * c
        };
    };

    Board.prototype.picture = function () {
        return Array.prototype.slice.call(this.cells);
    };

    document.querySelectorAll("section.puzzle").forEach(function (section) {
        var data = JSON.parse(section.querySelector(".puzzle-data").textContent);
        boards.push(new Board(section.querySelector(".play"), data));
    });
    activeBoard = boards[0] || null;

    document.addEventListener("keydown", function (e) {
        if ((e.ctrlKey || e.metaKey) && !e.shiftKey && !e.altKey &&
            (e.code === "KeyZ" || e.key === "z") && activeBoard) {
            e.preventDefault();
            activeBoard.undo();
        }
    });
    window.addEventListener("resize", function () {
        boards.forEach(function (b) {
            b.layout();
        });
    });
    window.vek2Boards = boards;
})();
